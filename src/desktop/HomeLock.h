// Keeps a second copy of the game off a writable folder, where it would overwrite the first one's
// progress. The system releases the lock however the process ends.
#pragma once

#include <string>

namespace pell {

class HomeLock {
 public:
  // Makes the folder if need be. Throws std::runtime_error when it is unwritable or in use.
  explicit HomeLock(const std::string& home);
  ~HomeLock();
  HomeLock(const HomeLock&) = delete;
  HomeLock& operator=(const HomeLock&) = delete;

 private:
  int file_ = -1;
};

}  // namespace pell
