// Paths, folders and checksums.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pell {

// The last name in a path or an address.
std::string getFileName(std::string_view path);
// True when the folder is there afterwards.
bool createDirectory(const std::string& path);
// Creates the folders that lead to `path` under `base`, but not its last component.
bool createDirectories(const std::string& base, std::string_view path);
// Deletes a folder with all in it. Links are removed, never followed.
bool deleteDirectory(const std::string& path);
bool saveFileData(std::string_view data, const std::string& path);
std::string loadFileData(const std::string& path);

using CrcTable = std::array<std::uint32_t, 256>;
void makeCRCtable(CrcTable& table, std::uint32_t polynomial);
std::uint32_t calcCRC(const void* data, std::size_t length, std::uint32_t crc,
                      const CrcTable& table);
// The standard CRC-32 of a whole file; 0 when it can't be opened.
std::uint32_t getFileCRC(std::FILE* file);
std::uint32_t getFileCRC(const std::string& path);

}  // namespace pell
