// The glyphs that text has been drawn with. They are white, so one serves every colour, and an
// outline is the same glyph grown on all sides.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/graphics/Pictures.h"

namespace engine {

class Face;

class GlyphCache {
 public:
  struct Key {
    Face* face;
    char32_t character;
    int pixelsPerEm;
    int growth;  // in quarters of a pixel

    bool operator==(const Key&) const = default;
  };
  struct Glyph {
    Picture picture;
    Rect box;  // in ems, from the pen
  };

  // The size to rasterise text that is so many pixels to the em on the screen. Small text is drawn
  // from larger glyphs, which keeps it crisp and evenly spaced wherever it falls between pixels.
  static int rasterSize(float screenPixelsPerEm);
  static int growthOf(float ems, int pixelsPerEm);

  // Good until the next call. When too many have gathered, it starts afresh.
  const Glyph& glyph(const Key& key);

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };

  std::unordered_map<Key, Glyph, Hash> glyphs_;
  std::size_t pixels_ = 0;
};

}  // namespace engine
