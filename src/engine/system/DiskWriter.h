// Replaces files of one folder on a worker thread, a whole batch or none of it: every file is
// written beside its target and synced before the first is renamed into place, and renames that
// were cut short are finished at the next start.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class DiskWriter {
 public:
  using Batch = std::map<std::string, std::string>;  // contents by path

  explicit DiskWriter(std::string folder);
  ~DiskWriter();

  void add(std::string path, std::string content);
  // Closes the open batch. Batches that wait for a slow disk merge, the last content winning.
  void commit();
  // Commits and waits. False when a write has failed since the last flush.
  bool flush();
  // The newest content of a file that has not reached the disk yet.
  std::optional<std::string> pending(const std::string& path) const;

 private:
  void work(std::stop_token stop);

  const std::string folder_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  Batch open_;
  Batch waiting_;
  Batch writing_;
  Batch refused_;  // by a full disk; tried again with the next batch
  bool failed_ = false;
  std::jthread worker_{[this](std::stop_token stop) { work(stop); }};
};

}  // namespace engine
