// Reads through the search paths, and writes so that a power cut never leaves half a file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DiskWriter;

class Files {
 public:
  Files(const std::string& home, std::vector<std::string> dataFolders);
  ~Files();

  // The writable folder, ending in a slash.
  const std::string& home() const;
  // Looks into this sub-folder of each data folder before everything searched so far.
  void searchFirst(const std::string& subFolder);

  // The full path of a data file or a file of the writable folder, or "" when there is none.
  std::string resolve(std::string_view name) const;
  // The whole file. Writes still on their way are seen.
  std::optional<std::string> read(std::string_view name);

  // Replaces a file of the writable folder. The writes of one frame are one batch, in which the
  // last content of each file wins; a write that fails leaves the old file.
  void write(std::string_view name, std::string content);
  // Renames a file of the writable folder to "<name>.damaged", never over an earlier one.
  void setAside(std::string_view name);
  // Hands the batch to the worker; the runtime does so after each frame.
  void commit();
  // Commits, and returns once everything is on the disk: false when a write has failed since the
  // last flush.
  bool flush();

 private:
  std::string inHome(std::string_view name) const;

  std::string home_;
  std::vector<std::string> dataFolders_;
  std::vector<std::string> searchPaths_;
  std::unique_ptr<DiskWriter> writer_;
};

Files& files();

}  // namespace engine
