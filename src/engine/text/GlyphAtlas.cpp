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

// Grows a glyph by a round pen, into the middle of a larger field. A pixel's coverage tells how far
// into it the glyph reaches, which keeps the grown edge as smooth as the first.
std::vector<std::int16_t> grow(const Coverage& glyph, float radius, int margin) {
  const int reach = int(std::ceil(radius));
  const int span = 2 * reach + 1;
  std::vector<std::int16_t> pen;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float depth = radius - Point{float(x), float(y)}.length();
      pen.push_back(std::int16_t(std::clamp(depth, -1.f, 1.f) * 255));
    }
  }

  const int width = glyph.width + 2 * margin;
  std::vector<std::int16_t> field(std::size_t(width) * (glyph.height + 2 * margin));
  const auto at = [&](int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < glyph.width && y < glyph.height;
    return inside ? glyph.values[y * glyph.width + x] : 0;
  };
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int value = at(x, y);
      if (value == 0) continue;
      std::int16_t* centre = &field[(y + margin) * width + x + margin];
      if (std::min({value, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
        *centre = 255;  // its neighbours reach at least as far
        continue;
      }
      for (int row = 0; row < span; ++row) {
        std::int16_t* out = centre + (row - reach) * width - reach;
        const std::int16_t* in = &pen[row * span];
        for (int i = 0; i < span; ++i) out[i] = std::max(out[i], std::int16_t(in[i] + value));
      }
    }
  }
  return field;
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
  Bitmap bitmap{coverage.width + 2 * margin, coverage.height + 2 * margin};
  if (coverage.values.empty() || std::max(bitmap.width, bitmap.height) > Side) return {};
  for (const std::int16_t value : grow(coverage, radius, margin)) {
    const auto level = std::uint8_t(std::min<int>(value, 255));
    bitmap.pixels.push_back({level, level, level, level});
  }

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
