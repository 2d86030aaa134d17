// Beside each packed PNG the baker puts its pictures once more, each compressed by itself, so that
// the game can decode the few it shows and never the whole sheet. The file is a Header, that many
// Entries, and a Zstandard frame of premultiplied RGBA rows for each.
#pragma once

#include <cstdint>

namespace engine::pixel_pack {

inline constexpr const char* Extension = ".pixels";
inline constexpr std::uint32_t Magic = 0x31'58'49'50;  // "PIX1"

struct Header {
  std::uint32_t magic = Magic;
  std::uint32_t entries = 0;
};

struct Entry {
  std::uint16_t x, y, width, height;  // in the PNG
  std::uint32_t offset, bytes;        // in this file
};

}  // namespace engine::pixel_pack
