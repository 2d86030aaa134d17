#include "engine/system/DiskWriter.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Our own, so that nothing else in the folder is taken for one of these files.
constexpr const char* TemporarySuffix = ".saving";

enum class Outcome { Written, SomeFailed, DiskFull };

std::string temporaryOf(const std::string& path) { return path + TemporarySuffix; }

// There while a batch is being renamed into place.
std::string markOf(const std::string& folder) { return folder + "saving.done"; }

// Returns 0 or the error number.
int writeSynced(const std::string& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (file < 0) return errno;
  int error = 0;
  while (!content.empty() && error == 0) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written >= 0) {
      content.remove_prefix(written);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && fsync(file) != 0) error = errno;
  close(file);
  return error;
}

// A rename survives a power cut only once its folder is synced.
void syncFolder(const std::string& path) {
  const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// `problem` gets the last failure, in words.
Outcome replaceFiles(const std::string& folder, const DiskWriter::Batch& batch,
                     std::string& problem) {
  Outcome outcome = Outcome::Written;
  const auto fail = [&](const std::string& path, int error) {
    problem = fmt::format("cannot write {}: {}", path, std::generic_category().message(error));
    unlink(temporaryOf(path).c_str());
    outcome = Outcome::SomeFailed;
  };

  std::vector<std::string> staged;
  for (const auto& [path, content] : batch) {
    const int error = writeSynced(temporaryOf(path), content);
    if (error == 0) {
      staged.push_back(path);
      continue;
    }
    fail(path, error);
    // The files of a batch belong together: with room for only some, all stay as they were.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
      for (const auto& other : staged) unlink(temporaryOf(other).c_str());
      return Outcome::DiskFull;
    }
  }

  const bool marked = staged.size() > 1 && writeSynced(markOf(folder), "") == 0;
  if (marked) syncFolder(folder);
  for (const auto& path : staged) {
    if (rename(temporaryOf(path).c_str(), path.c_str()) != 0) fail(path, errno);
  }
  if (marked) unlink(markOf(folder).c_str());
  syncFolder(folder);
  return outcome;
}

// With the mark the temporary files are whole, and the rest of a batch. Without it they are
// neither.
void settleInterruptedBatch(const std::string& folder) {
  std::error_code error;
  const bool whole = fs::exists(markOf(folder), error);
  std::vector<fs::path> temporaries;
  for (fs::directory_iterator file(folder, error); !error && file != end(file);
       file.increment(error)) {
    if (file->path().extension() == TemporarySuffix) temporaries.push_back(*file);
  }
  for (const fs::path& file : temporaries) {
    if (whole) fs::rename(file, folder / file.stem(), error);
    fs::remove(file, error);
  }
  if (whole) syncFolder(folder);
  unlink(markOf(folder).c_str());
}

}  // namespace

DiskWriter::DiskWriter(std::string folder) : folder_(std::move(folder)) {
  settleInterruptedBatch(folder_);
}

DiskWriter::~DiskWriter() { flush(); }

void DiskWriter::add(std::string path, std::string content) {
  const std::lock_guard lock(mutex_);
  open_.insert_or_assign(std::move(path), std::move(content));
}

void DiskWriter::commit() {
  const std::lock_guard lock(mutex_);
  if (open_.empty()) return;
  // A merge keeps the entries that are there already, which are the newer ones.
  open_.merge(waiting_);
  waiting_ = std::exchange(open_, {});
  changed_.notify_all();
}

bool DiskWriter::flush() {
  commit();
  std::unique_lock lock(mutex_);
  if (waiting_.empty() && writing_.empty()) waiting_.swap(refused_);
  changed_.notify_all();
  changed_.wait(lock, [this] { return waiting_.empty() && writing_.empty(); });
  return !std::exchange(failed_, false);
}

std::optional<std::string> DiskWriter::pending(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  for (const Batch* batch : {&open_, &waiting_, &writing_, &refused_}) {
    if (const auto found = batch->find(path); found != batch->end()) return found->second;
  }
  return std::nullopt;
}

void DiskWriter::work(std::stop_token stop) {
  std::string reported;
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    writing_.swap(waiting_);
    writing_.merge(refused_);
    refused_.clear();

    lock.unlock();
    std::string problem;
    const Outcome outcome = replaceFiles(folder_, writing_, problem);
    // The same failure would otherwise be reported with every save. The log may be on the full disk
    // too, where fmt::print would throw.
    if (!problem.empty() && problem != reported) std::fprintf(stderr, "%s\n", problem.c_str());
    reported = problem;
    lock.lock();

    if (outcome != Outcome::Written) failed_ = true;
    if (outcome == Outcome::DiskFull) refused_.swap(writing_);
    writing_.clear();
    changed_.notify_all();
  }
}

}  // namespace engine
