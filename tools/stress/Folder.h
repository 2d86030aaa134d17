// The files of a folder, held in memory: a home to start from, or tables to put before the game's.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pell::stress {

using Folder = std::map<std::string, std::string>;  // contents by relative path

std::string readFile(const std::filesystem::path& file);
// The files directly in it.
Folder readFolder(const std::filesystem::path& folder);
// Replaces whatever is at `place`.
void plant(const Folder& files, const std::filesystem::path& place);

}  // namespace pell::stress
