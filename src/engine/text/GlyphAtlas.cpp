#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/text/Face.h"

namespace engine {
namespace {

constexpr int Side = 2048;
constexpr int ShelfStep = 8;
// Clear pixels around a glyph: one is drawn, to soften the edge, and one keeps the neighbours out.
constexpr int Border = 2;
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

// The glyph in white, grown by `radius`, inside a margin. A pixel's coverage tells how far into it
// the glyph reaches, which keeps the grown edge as smooth as the first.
Bitmap grow(const Coverage& glyph, float radius, int margin) {
  Bitmap bitmap = Bitmap::filled(glyph.width + 2 * margin, glyph.height + 2 * margin, White);
  const std::vector<PenRun> pen = roundPen(radius, bitmap.width);
  std::vector<std::int16_t> field(bitmap.pixels.size() + Run().size());
  const auto at = [&](int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
    return inside ? glyph.values[y * glyph.width + x] : 0;
  };
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const auto value = std::int16_t(at(x, y));
      if (value == 0) continue;
      std::int16_t& centre = field[(y + margin) * bitmap.width + x + margin];
      centre = std::max(centre, value);
      // A pixel deep inside reaches no further than its neighbours.
      if (radius > 0 && (at(x - 1, y) & at(x + 1, y) & at(x, y - 1) & at(x, y + 1)) != 255) {
        stamp(pen, &centre, value);
      }
    }
  }
  std::transform(field.begin(), field.end() - Run().size(), bitmap.pixels.begin(), [](int value) {
    const auto level = std::uint8_t(std::min(value, 255));
    return Color{level, level, level, level};
  });
  return bitmap;
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  return std::hash<Face*>()(key.face) ^ (std::size_t(key.character) << 20) ^
         std::size_t(key.pixelsPerEm << 10) ^ std::size_t(key.growth);
}

int GlyphAtlas::rasterSize(float screenPixelsPerEm) {
  const float most = std::min(screenPixelsPerEm * Oversampling, SharpByItself);
  for (std::size_t i = 0; i + 1 < Sizes.size(); ++i) {
    if (float(Sizes[i]) >= screenPixelsPerEm && float(Sizes[i + 1]) > most) return Sizes[i];
  }
  return Sizes.back();
}

int GlyphAtlas::growthOf(float ems, int pixelsPerEm) {
  return ems > 0 ? int(std::lround(std::min(ems, MostGrowth) * float(pixelsPerEm * GrowthSteps)))
                 : 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key, Gpu& gpu) {
  if (!texture_ || !texture_->resident()) {
    startAfresh();
    texture_->handle(gpu);
  }
  const auto known = glyphs_.find(key);
  if (known != glyphs_.end()) return known->second;
  Glyph made = make(key, gpu);
  return glyphs_[key] = std::move(made);
}

GlyphAtlas::Glyph GlyphAtlas::make(const Key& key, Gpu& gpu) {
  const Coverage coverage = key.face->rasterise(key.character, key.pixelsPerEm);
  const float radius = float(key.growth) / GrowthSteps;
  const int margin = int(std::ceil(radius)) + Border;
  const Bitmap bitmap = grow(coverage, radius, margin);
  if (coverage.values.empty() || std::max(bitmap.width, bitmap.height) > Side) return {};

  const Shelf place = reserve(bitmap.width, bitmap.height);
  if (!texture_->handle(gpu)) return {};
  texture_->write(place.x, place.y, bitmap);

  const Size size{float(bitmap.width - 2), float(bitmap.height - 2)};
  const Point pen = coverage.pen + Point{float(margin - 1), float(margin - 1)};
  const float em = float(key.pixelsPerEm);
  return {{.texture = texture_,
           .region = Rect::of({float(place.x + 1), float(place.y + 1)}, size),
           .size = size,
           .trimmed = Rect::of({}, size)},
          {-pen.x / em, (pen.y - size.height) / em, size.width / em, size.height / em}};
}

GlyphAtlas::Shelf GlyphAtlas::reserve(int width, int height) {
  const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  const auto open = shelves_.find(shelfHeight);
  if (open == shelves_.end() || open->second.x + width > Side) {
    if (nextShelfY_ + shelfHeight > Side) startAfresh();
    shelves_[shelfHeight] = {0, nextShelfY_};
    nextShelfY_ += shelfHeight;
  }
  Shelf& shelf = shelves_[shelfHeight];
  const Shelf place = shelf;
  shelf.x += width;
  return place;
}

// What this frame has drawn already keeps the old texture alive until it is submitted.
void GlyphAtlas::startAfresh() {
  texture_ = std::make_shared<Texture>(Side, Side, Texture::Use::Upload, nullptr);
  glyphs_.clear();
  shelves_.clear();
  nextShelfY_ = 0;
}

}  // namespace engine
