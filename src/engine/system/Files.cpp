/*
 * Finds files by trying the search paths in order, and leaves writing to a DiskWriter. Names are
 * relative unless they start with a slash. A read asks the writer first, since content it still
 * holds is newer than the disk; only then does it go through the search paths, where the writable
 * folder comes last.
 */
#include "engine/system/Files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/system/DiskWriter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Appending an empty name adds the closing slash, on which the joining of folder and name by a
// plain + relies.
std::string asFolder(const std::string& path) {
  std::error_code error;
  return (fs::absolute(path, error) / "").string();
}

bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::string> readWhole(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace

Files::Files(const std::string& home, std::vector<std::string> dataFolders)
    : home_(asFolder(home)),
      dataFolders_(std::move(dataFolders)),
      writer_(std::make_unique<DiskWriter>(home_)) {
  for (auto& folder : dataFolders_) folder = asFolder(folder);
  searchPaths_ = dataFolders_;
  searchPaths_.push_back(home_);
  std::error_code error;
  fs::create_directories(home_, error);
}

Files::~Files() = default;

const std::string& Files::home() const { return home_; }

void Files::searchFirst(const std::string& subFolder) {
  auto place = searchPaths_.begin();
  for (const auto& folder : dataFolders_) {
    // Inserting invalidates iterators, so the place is taken anew, just past the new entry, which
    // keeps the order of the data folders. With A/ and B/, adding x/ gives A/x/, B/x/, A/, B/,
    // home.
    place = std::next(searchPaths_.insert(place, asFolder(folder + subFolder)));
  }
}

std::string Files::resolve(std::string_view name) const {
  if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : "";
  for (const auto& folder : searchPaths_) {
    if (auto path = folder + std::string(name); isFile(path)) return path;
  }
  return "";
}

std::optional<std::string> Files::read(std::string_view name) {
  if (auto content = writer_->pending(inHome(name))) return content;
  return readWhole(resolve(name));
}

void Files::write(std::string_view name, std::string content) {
  writer_->add(inHome(name), std::move(content));
}

void Files::setAside(std::string_view name) {
  const std::string path = inHome(name);
  // Content still on its way would otherwise reach the disk after the rename and bring the file
  // back.
  if (writer_->pending(path)) writer_->flush();
  std::error_code error;
  std::string aside = path + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = fmt::format("{}.damaged.{}", path, copy);
  }
  // With no file there the rename fails, and the error is dropped.
  fs::rename(path, aside, error);
}

void Files::commit() { writer_->commit(); }

bool Files::flush() { return writer_->flush(); }

std::string Files::inHome(std::string_view name) const {
  return name.starts_with('/') ? std::string(name) : home_ + std::string(name);
}

}  // namespace engine
