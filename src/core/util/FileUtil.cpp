/*
 * Handles paths, folders, whole-file reads and writes, and CRC-32 sums. The filesystem calls
 * report through an error code, so their failures come back as false. The checksum of a file
 * builds its table first, then feeds block after block through calcCRC, each starting from the
 * result of the last.
 */
#include "core/util/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>

namespace pell {
namespace fs = std::filesystem;

std::string getFileName(std::string_view path) {
  return std::string(path.substr(path.find_last_of("/?=&") + 1));
}

bool createDirectory(const std::string& path) {
  std::error_code error;
  // Only a folder made here gets its permissions opened; for an existing one create_directory
  // returns false, and the next line decides.
  if (fs::create_directory(path, error)) fs::permissions(path, fs::perms::all, error);
  return fs::is_directory(path, error);
}

bool createDirectories(const std::string& base, std::string_view path) {
  std::string prefix = base;
  for (const char letter : path) {
    // Base "/data/" with path "a/b/c.txt" creates "/data/a" and "/data/a/b". The two are joined as
    // they stand, so one of them must supply the slash between.
    const bool endsFolder = (letter == '/' || letter == '\\') && !prefix.empty();
    if (endsFolder && !createDirectory(prefix)) return false;
    prefix += letter;
  }
  return true;
}

bool deleteDirectory(const std::string& path) {
  // A trailing slash would make the system look through a link.
  const std::string folder = path.substr(0, path.find_last_not_of('/') + 1);
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(folder, error))) return false;
  fs::remove_all(folder, error);
  return !error;
}

bool saveFileData(std::string_view data, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << data;
  // Closing flushes what is still buffered, so a failed last write shows in the check below.
  file.close();
  return !file.fail();
}

std::string loadFileData(const std::string& path) {
  std::ostringstream content;
  // A file that can't be opened gives an empty string, just like an empty file.
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

void makeCRCtable(CrcTable& table, std::uint32_t polynomial) {
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
    table[byte] = crc;
  }
}

std::uint32_t calcCRC(const void* data, std::size_t length, std::uint32_t crc,
                      const CrcTable& table) {
  // The inversions on exit and on the next entry cancel out, so summing in blocks equals one pass.
  crc = ~crc;
  for (const auto byte : std::span(static_cast<const std::uint8_t*>(data), length)) {
    crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

std::uint32_t getFileCRC(std::FILE* file) {
  constexpr std::uint32_t Ieee = 0xEDB88320;
  if (!file) return 0;
  CrcTable table;
  makeCRCtable(table, Ieee);
  std::array<char, 32768> block;
  std::uint32_t crc = 0;
  while (const auto length = std::fread(block.data(), 1, block.size(), file)) {
    crc = calcCRC(block.data(), length, crc, table);
  }
  return crc;
}

std::uint32_t getFileCRC(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             std::fclose);
  return getFileCRC(file.get());
}

}  // namespace pell
