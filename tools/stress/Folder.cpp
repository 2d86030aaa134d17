/*
 * Copies the files of a folder into memory and writes such a set back out, byte for byte, so that
 * one set can be changed and planted many times.
 */
#include "stress/Folder.h"

#include <fstream>
#include <sstream>

namespace pell::stress {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  // A file that cannot be opened reads as empty.
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

Folder readFolder(const fs::path& folder) {
  Folder files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename()] = readFile(entry);
  }
  return files;
}

void plant(const Folder& files, const fs::path& place) {
  fs::remove_all(place);
  fs::create_directories(place);
  for (const auto& [name, content] : files) {
    fs::create_directories((place / name).parent_path());
    // Flushed inside the test, as a full disk may show only when the buffer is written.
    if (!(std::ofstream(place / name, std::ios::binary) << content << std::flush)) {
      throw std::runtime_error("cannot write " + (place / name).string());
    }
  }
}

}  // namespace pell::stress
