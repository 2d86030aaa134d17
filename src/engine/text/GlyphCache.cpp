#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/text/Face.h"

namespace engine {
namespace {

constexpr std::size_t MostPixels = 8 << 20;  // a byte each
constexpr int Border = 1;                    // clear pixels around a glyph, to soften its edge
constexpr int GrowthSteps = 4;
constexpr float MostGrowth = 0.5f;  // in ems

// Few sizes, so that styles share their glyphs and a popup that swells makes few new ones.
constexpr std::array Sizes{12, 16, 20, 24, 28, 34, 40, 48, 56, 68, 84, 104, 128, 160, 200};
constexpr float Oversampling = 2.1f;
constexpr float SharpByItself = 56;  // pixels to the em

// A round pen as rows of depths: how far inside its rim each pixel lies, 255 to a pixel. Rows come
// in runs of one length, which the compiler turns into vector instructions.
using Run = std::array<std::int16_t, 8>;
struct PenRun {
  int offset;  // from the pen's centre, in a field of the given width
  Run depths;
};

std::vector<PenRun> roundPen(float radius, int fieldWidth) {
  const int reach = int(std::ceil(radius));
  std::vector<PenRun> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach;) {
      PenRun& run = pen.emplace_back(PenRun{y * fieldWidth + x});
      for (std::int16_t& depth : run.depths) {
        const float distance = Point{float(x++), float(y)}.length();
        depth = std::int16_t(std::clamp(radius - distance, -1.f, 1.f) * 255);
      }
    }
  }
  return pen;
}

void stamp(const std::vector<PenRun>& pen, std::int16_t* centre, std::int16_t coverage) {
  for (const PenRun& run : pen) {
    const Run depths = run.depths;
    std::int16_t* out = centre + run.offset;
    for (std::size_t i = 0; i < depths.size(); ++i) {
      out[i] = std::max(out[i], std::int16_t(depths[i] + coverage));
    }
  }
}

// The glyph grown by `radius`, inside a margin. A pixel's coverage tells how far into it the glyph
// reaches, which keeps the grown edge as smooth as the first.
Coverage grow(const Coverage& glyph, float radius) {
  const int margin = int(std::ceil(radius)) + Border;
  Coverage grown;
  grown.width = glyph.width + 2 * margin;
  grown.height = glyph.height + 2 * margin;
  grown.pen = glyph.pen + Point{float(margin), float(margin)};
  grown.values.resize(std::size_t(grown.width) * grown.height);
  const std::vector<PenRun> pen = roundPen(radius, grown.width);
  std::vector<std::int16_t> field(grown.values.size() + Run().size());
  const auto at = [&](int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
    return inside ? glyph.values[y * glyph.width + x] : 0;
  };
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const auto value = std::int16_t(at(x, y));
      if (value == 0) continue;
      std::int16_t& centre = field[(y + margin) * grown.width + x + margin];
      centre = std::max(centre, value);
      // A pixel deep inside reaches no further than its neighbours.
      if (radius > 0 && (at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) != 255) {
        stamp(pen, &centre, value);
      }
    }
  }
  std::transform(field.begin(), field.end() - Run().size(), grown.values.begin(),
                 [](int value) { return std::uint8_t(std::min(value, 255)); });
  return grown;
}

TexturePtr inWhite(const Coverage& glyph) {
  return std::make_shared<Texture>(
      glyph.width, glyph.height, [levels = glyph.values](std::span<Color> pixels) {
        std::ranges::transform(levels, pixels.begin(), [](std::uint8_t level) {
          return Color{level, level, level, level};
        });
        return true;
      });
}

GlyphCache::Glyph make(const GlyphCache::Key& key) {
  const Coverage plain = key.face->rasterise(key.character, key.pixelsPerEm);
  if (plain.values.empty()) return {};
  const Coverage grown = grow(plain, float(key.growth) / GrowthSteps);
  const Rect whole{0, 0, float(grown.width), float(grown.height)};
  const float em = float(key.pixelsPerEm);
  return {
      {.texture = inWhite(grown), .region = whole, .size = whole.size(), .trimmed = whole},
      {-grown.pen.x / em, (grown.pen.y - whole.height) / em, whole.width / em, whole.height / em}};
}

}  // namespace

std::size_t GlyphCache::Hash::operator()(const Key& key) const {
  return std::hash<Face*>()(key.face) ^ (std::size_t(key.character) << 20) ^
         std::size_t(key.pixelsPerEm << 10) ^ std::size_t(key.growth);
}

int GlyphCache::rasterSize(float screenPixelsPerEm) {
  const float most = std::min(screenPixelsPerEm * Oversampling, SharpByItself);
  for (std::size_t i = 0; i + 1 < Sizes.size(); ++i) {
    if (float(Sizes[i]) >= screenPixelsPerEm && float(Sizes[i + 1]) > most) return Sizes[i];
  }
  return Sizes.back();
}

int GlyphCache::growthOf(float ems, int pixelsPerEm) {
  return ems > 0 ? int(std::lround(std::min(ems, MostGrowth) * float(pixelsPerEm * GrowthSteps)))
                 : 0;
}

const GlyphCache::Glyph& GlyphCache::glyph(const Key& key) {
  const auto known = glyphs_.find(key);
  if (known != glyphs_.end()) return known->second;
  if (pixels_ > MostPixels) *this = {};
  const Glyph& made = glyphs_[key] = make(key);
  pixels_ += std::size_t(made.picture.size.width * made.picture.size.height);
  return made;
}

}  // namespace engine
