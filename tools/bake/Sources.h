// The files of the content folder, each read once. Paths are relative to that folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/Error.h"

namespace bake {

struct SourceFile {
  std::string_view path;
  std::string_view text;

  // The place of the character at `offset`.
  Place placeAt(std::ptrdiff_t offset) const;
};

class Sources {
 public:
  explicit Sources(std::filesystem::path folder);

  // The files below `subFolder` whose names end in `suffix`, in order of path.
  std::vector<SourceFile> all(std::string_view suffix, std::string_view subFolder = "");
  // The file that `from` names: looked for beside it, then from the content folder.
  SourceFile open(std::string_view path, const Place& from);

 private:
  std::optional<SourceFile> tryOpen(const std::string& path);

  std::filesystem::path folder_;
  std::map<std::string, std::optional<std::string>> files_;
};

std::optional<std::string> readFile(const std::filesystem::path& path);
// Makes the folders on the way, and never leaves half a file.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
