// The one texture that all text is drawn from. Glyphs are white, so one serves every colour, and
// an outline is the same glyph grown on all sides.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/graphics/Pictures.h"

namespace engine {

class Face;
class Gpu;

class GlyphAtlas {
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

  // Good until the next call. When the texture is full, it starts afresh on a new one.
  const Glyph& glyph(const Key& key, Gpu& gpu);

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  // A strip of the texture that glyphs of about one height fill from the left.
  struct Shelf {
    int x = 0;
    int y = 0;
  };

  Glyph make(const Key& key, Gpu& gpu);
  Shelf reserve(int width, int height);
  void startAfresh();

  TexturePtr texture_;
  std::unordered_map<Key, Glyph, Hash> glyphs_;
  std::unordered_map<int, Shelf> shelves_;  // by height
  int nextShelfY_ = 0;
};

}  // namespace engine
