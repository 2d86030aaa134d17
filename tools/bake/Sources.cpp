/*
 * Reads and writes whole files. Sources keeps the text of each file it has read in files_, and the
 * SourceFile it hands out only points into that map, so it must not outlive the Sources.
 */
#include "bake/Sources.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

Place SourceFile::placeAt(std::ptrdiff_t offset) const {
  const auto before = text.substr(0, std::size_t(std::max<std::ptrdiff_t>(offset, 0)));
  return {path, 1 + int(std::ranges::count(before, '\n'))};
}

Sources::Sources(fs::path folder) : folder_(std::move(folder)) {
  if (!fs::is_directory(folder_)) throw Error({}, folder_.string() + " is not a folder");
}

std::vector<SourceFile> Sources::all(std::string_view suffix, std::string_view subFolder) {
  std::vector<SourceFile> found;
  if (!fs::is_directory(folder_ / subFolder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder_ / subFolder)) {
    const std::string name = entry.path().filename();
    if (name.starts_with('.') || !name.ends_with(suffix)) continue;  // editors leave dot files
    if (const auto file = tryOpen(entry.path().lexically_relative(folder_))) found.push_back(*file);
  }
  // Folders are listed in no particular order, so sorting keeps the result the same everywhere.
  std::ranges::sort(found, {}, &SourceFile::path);
  return found;
}

SourceFile Sources::open(std::string_view path, const Place& from) {
  // The path is normalised, so that different spellings of it share one entry in files_.
  for (const fs::path& candidate : {fs::path(from.file).parent_path() / path, fs::path(path)}) {
    if (const auto file = tryOpen(candidate.lexically_normal())) return *file;
  }
  throw Error(from, "there is no file \"" + std::string(path) + "\"");
}

std::optional<SourceFile> Sources::tryOpen(const std::string& path) {
  // Misses are remembered as well, so a file that appears later isn't seen. Adding to a std::map
  // moves no entries, which keeps earlier views valid.
  const auto [entry, isNew] = files_.try_emplace(path);
  if (isNew) entry->second = readFile(folder_ / path);
  if (!entry->second) return std::nullopt;
  return SourceFile{entry->first, *entry->second};
}

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const fs::path partial = path.string() + ".part" + std::to_string(gettid());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing flushes the last bytes, so errors can be checked only afterwards.
  file.close();
  if (!file) throw Error({}, "can't write " + path.string());
  // The rename puts the finished file in place in one step. The thread id in the partial name
  // keeps two writers apart.
  fs::rename(partial, path);
}

}  // namespace bake
