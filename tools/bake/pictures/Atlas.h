// Packs drawings into one texture.
#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Pixels.h"

namespace bake {

inline constexpr double UsualDensity = 2;  // pixels a design unit: sharp up to a 1440-wide screen

struct Atlas {
  struct Entry {
    Area region;   // in the texture
    Area trimmed;  // the same pixels, in the drawing
  };

  Bitmap texture;
  std::vector<Entry> entries;  // one for each drawing

  // The file that engine/graphics/PixelPackFormat.h describes.
  std::string pixelPack() const;
};

Atlas packAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& cacheFolder,
                const Place& place);

}  // namespace bake
