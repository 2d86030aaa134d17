/*
 * Reads the index of a pack of separately compressed pictures and gives matching pictures textures
 * of their own. The constructor reads no pixels; each texture gets a closure that reopens the pack
 * and decompresses its one entry when asked. `separate` then finds a picture's texture by its
 * exact region in the image.
 */
#include "engine/graphics/PixelPack.h"

#include <zstd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Misses.h"
#include "engine/graphics/PixelPackFormat.h"
#include "engine/graphics/Texture.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using pixel_pack::Entry;

constexpr int LongestSide = 4096;

// Copies raw bytes, so T's layout must be that of the file. False if the file ends too soon.
template <class T>
bool read(std::istream& file, T& record) {
  return bool(file.read(reinterpret_cast<char*>(&record), sizeof record));
}

// The sum is made in the wider type, as two 32-bit values could wrap round and seem to fit.
bool sound(const Entry& entry, std::uintmax_t fileSize) {
  return std::min(entry.width, entry.height) > 0 &&
         std::max(entry.width, entry.height) <= LongestSide &&
         std::uintmax_t{entry.offset} + entry.bytes <= fileSize;
}

bool decode(const std::string& path, const Entry& entry, std::span<Color> pixels) {
  std::string packed(entry.bytes, '\0');
  std::ifstream(path, std::ios::binary).seekg(entry.offset).read(packed.data(), entry.bytes);
  const std::size_t bytes = pixels.size_bytes();
  // Zstandard reports errors as huge sizes, so this one comparison catches both a damaged frame
  // and one of the wrong length.
  if (ZSTD_decompress(pixels.data(), bytes, packed.data(), packed.size()) == bytes) {
    return true;
  }
  recordMiss("texture", path);
  return false;
}

}  // namespace

PixelPack::PixelPack(const std::string& imageFile) {
  // Beside the image that is found, so that one which replaces a baked image isn't overruled.
  const auto path = std::make_shared<const std::string>(
      std::filesystem::path(files().resolve(imageFile)).replace_extension(pixel_pack::Extension));
  std::error_code absent;
  const std::uintmax_t fileSize = std::filesystem::file_size(*path, absent);
  std::ifstream file(*path, std::ios::binary);
  pixel_pack::Header header;
  if (absent || !read(file, header) || header.magic != pixel_pack::Magic) return;

  // Stops at the first short or unsound entry and keeps those before it.
  for (Entry entry; header.entries-- > 0 && read(file, entry) && sound(entry, fileSize);) {
    // 16-bit values are exact as floats, so regions can be compared for equality.
    textures_[{float(entry.x), float(entry.y), float(entry.width), float(entry.height)}] =
        std::make_shared<Texture>(
            entry.width, entry.height,
            [path, entry](std::span<Color> pixels) { return decode(*path, entry, pixels); });
  }
}

void PixelPack::separate(Picture& picture) const {
  const auto [x, y, width, height] = picture.region;
  const auto found = textures_.find({x, y, width, height});
  if (found == textures_.end()) return;
  picture.texture = found->second;
  // The texture now holds this picture alone, so the region moves to its origin. Size, trimming
  // and rotation still hold.
  picture.region = {0, 0, width, height};
}

}  // namespace engine
