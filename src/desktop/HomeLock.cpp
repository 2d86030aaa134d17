/*
 * Creates the folder, proves it writable and holds an exclusive lock on a file in it for the
 * object's lifetime.
 */
#include "desktop/HomeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pell {

HomeLock::HomeLock(const std::string& home) {
  const std::string unwritable = "cannot write to " + home;
  std::error_code error;
  std::filesystem::create_directories(home, error);
  if (error) throw std::system_error(error, unwritable);
  if (access(home.c_str(), W_OK) == 0) {
    file_ = open((home + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  }
  // When access refuses, file_ is still -1 and errno holds its reason.
  if (file_ < 0) throw std::system_error(errno, std::generic_category(), unwritable);

  // A file system that has no locks is no reason not to play.
  if (flock(file_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the file is closed here.
    close(file_);
    throw std::runtime_error("another copy of the game is already using " + home);
  }
}

HomeLock::~HomeLock() { close(file_); }

}  // namespace pell
