/*
 * Rasterises drawings in parallel, trims them, packs the distinct ones into one texture and writes
 * that as a pixel pack. Cutouts are matched by hash, so drawings that look alike share a region.
 * arrange() tries ever wider textures and lets a Skyline move the boxes, which belong to the
 * cutouts, so stamp() finds them in place afterwards. Boxes include the border; the regions handed
 * out don't.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>

#include "bake/Parallel.h"
#include "bake/pictures/Rasteriser.h"
#include "engine/graphics/PixelPackFormat.h"

namespace bake {
namespace {

// Each picture's edge pixels are repeated around it, so that filtering never reads a neighbour.
constexpr int Border = 1;
constexpr int SmallestTexture = 64;

// Leaves a transparent pixel all round, which keeps a turned or scaled edge smooth.
Area trimmedArea(const Bitmap& bitmap) {
  // Ink from x 5 to 15 in a picture 20 wide keeps 4 to 16. At the picture's own edge there is no
  // pixel to add, and the area stops there.
  const Area inked = inkedArea(bitmap);
  const int left = std::max(inked.x - 1, 0);
  const int top = std::max(inked.y - 1, 0);
  return {left, top, std::min(inked.x + inked.width + 1, bitmap.width) - left,
          std::min(inked.y + inked.height + 1, bitmap.height) - top};
}

// The lower edge of what has been packed so far, as level stretches from left to right.
class Skyline {
 public:
  explicit Skyline(int width) : width_(width) {}

  int height() const { return height_; }

  // Puts the box as high up as it fits.
  void place(Area& box) {
    auto best = levels_.end();
    // A box is tried at the left end of each level. These are sorted by x, so the first one too
    // far right ends the search.
    for (auto start = levels_.begin(); start != levels_.end(); ++start) {
      if (start->first + box.width > width_) break;
      int y = 0;
      for (auto it = start; it != levels_.end() && it->first < start->first + box.width; ++it) {
        // y grows downwards, so the box has to clear the deepest level that it spans.
        y = std::max(y, it->second);
      }
      // Once best is set, box.y is the best height so far. The strict comparison keeps the
      // leftmost of equal places.
      if (best == levels_.end() || y < box.y) {
        best = start;
        box = {start->first, y, box.width, box.height};
      }
    }
    if (best == levels_.end()) {
      // No start was possible, so the box is wider than the texture. This height exceeds every
      // width that arrange() tries, which makes it give up on this one.
      height_ = LargestTexture + 1;
      return;
    }
    const int right = box.x + box.width;
    // The level under the box's right end must go on from there, so it is entered before the
    // covered ones are erased and the best one lowered. In an empty skyline {0: 0}, a box of 10 by
    // 5 leaves {0: 5, 10: 0}. An existing level at that x is kept.
    const auto next = levels_.try_emplace(right, std::prev(levels_.upper_bound(right))->second);
    levels_.erase(std::next(best), next.first);
    best->second = box.y + box.height;
    height_ = std::max(height_, best->second);
  }

 private:
  int width_;
  // Starts at 1 so that a texture without pictures still has a row of pixels.
  int height_ = 1;
  std::map<int, int> levels_{{0, 0}};  // from each x on, this y
};

// Gives each box its place in the smallest texture that is no higher than wide, if there is one.
std::optional<Bitmap> arrange(std::vector<Area*> boxes) {
  // Tall boxes first leave fewer gaps. The stable sort keeps equal heights in the order given, so
  // the same input gives the same texture.
  std::ranges::stable_sort(boxes, std::greater(), &Area::height);
  for (int width = SmallestTexture; width <= LargestTexture; width *= 2) {
    Skyline skyline(width);
    for (Area* box : boxes) {
      // Once the texture is too high the remaining boxes are passed over. The next width places
      // all of them afresh, whatever position they still hold.
      if (skyline.height() <= width) skyline.place(*box);
    }
    if (skyline.height() <= width)
      return Bitmap::filled(width, skyline.height(), engine::Transparent);
  }
  return std::nullopt;
}

void stamp(Bitmap& texture, const Area& box, const Bitmap& picture) {
  for (int y = 0; y < box.height; ++y) {
    // Clamping the row repeats the top and bottom ones in the border; the fills below do the same
    // for the first and last pixel of a row. A picture 10 wide thus covers 12.
    const Color* row = &picture.at(0, std::clamp(y - Border, 0, picture.height - 1));
    Color* target = std::fill_n(&texture.at(box.x, box.y + y), Border, row[0]);
    std::fill_n(std::copy_n(row, picture.width, target), Border, row[picture.width - 1]);
  }
}

std::string compressed(const Bitmap& picture) {
  std::vector<Color> pixels;
  pixels.reserve(picture.pixels.size());
  // The bitmap stays as it is; the pack gets colours multiplied by their alpha.
  for (const Color pixel : picture.pixels) pixels.push_back(pixel.premultiplied());
  const std::size_t size = pixels.size() * sizeof(Color);
  std::string bytes(ZSTD_compressBound(size), '\0');
  const std::size_t used =
      ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), size, ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(used))
    throw Error({}, std::string("can't compress: ") + ZSTD_getErrorName(used));
  return bytes.substr(0, used);
}

template <class T>
std::string_view bytesOf(const T& record) {
  // The view is good only while the record lives, so callers copy it within the same expression.
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace

std::string Atlas::pixelPack() const {
  namespace pack = engine::pixel_pack;
  std::map<std::pair<int, int>, Area> regions;  // identical pictures share one
  for (const Entry& entry : entries) regions[{entry.region.x, entry.region.y}] = entry.region;

  std::string index(bytesOf(pack::Header{.entries = std::uint32_t(regions.size())}));
  // Frames come after the header and the whole index, and their offsets count from the start of
  // the pack. That is why the number of regions has to be known first.
  const std::size_t start = index.size() + regions.size() * sizeof(pack::Entry);
  std::string frames;
  for (const auto& [corner, region] : regions) {
    const std::string frame = compressed(cropped(texture, region));
    index +=
        bytesOf(pack::Entry{std::uint16_t(region.x), std::uint16_t(region.y),
                            std::uint16_t(region.width), std::uint16_t(region.height),
                            std::uint32_t(start + frames.size()), std::uint32_t(frame.size())});
    // Appended after the entry is written, because the entry's offset is the size of the frames
    // before it.
    frames += frame;
  }
  return index + frames;
}

Atlas packAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& cacheFolder,
                const Place& place) {
  struct Cutout {
    Bitmap bitmap;
    std::uint64_t hash;
    Area box;
  };
  Atlas atlas;
  atlas.entries.resize(drawings.size());
  std::vector<Cutout> cutouts(drawings.size());
  // Each call writes only the elements at its own index, and both vectors have their full size
  // already, so no lock is needed.
  inParallel(drawings.size(), [&](std::size_t i) {
    const Bitmap whole = rasterise(drawings[i], cacheFolder);
    const Area kept =
        drawings[i].keepsBox ? Area{0, 0, whole.width, whole.height} : trimmedArea(whole);
    atlas.entries[i].trimmed = kept;
    Bitmap bitmap = cropped(whole, kept);
    const std::string_view bytes(reinterpret_cast<const char*>(bitmap.pixels.data()),
                                 bitmap.pixels.size() * sizeof(Color));
    // The width seeds the hash: 2 by 8 and 4 by 4 pixels of one colour have the same bytes but are
    // different pictures.
    const std::uint64_t hash = hashOf(bytes, std::uint64_t(bitmap.width) << 32);
    cutouts[i] = {
        std::move(bitmap), hash, {0, 0, kept.width + 2 * Border, kept.height + 2 * Border}};
  });

  std::map<std::uint64_t, const Cutout*> distinct;
  std::vector<Area*> boxes;
  double area = 0;
  for (Cutout& cutout : cutouts) {
    // The first cutout with a hash stands for its duplicates. The pointers hold because the vector
    // no longer grows.
    if (!distinct.try_emplace(cutout.hash, &cutout).second) continue;
    boxes.push_back(&cutout.box);
    area += cutout.box.width * cutout.box.height;
  }
  auto texture = arrange(boxes);
  if (!texture) {
    // The area can be below 100% here, since packing leaves gaps.
    throw Error(place,
                fmt::format("the pictures don't fit {0} x {0} pixels (their area is {1:.0f}% "
                            "of it): lower the density, or move some to another sheet",
                            LargestTexture, 100 * area / LargestTexture / LargestTexture));
  }
  atlas.texture = std::move(*texture);
  for (const auto& [hash, cutout] : distinct) stamp(atlas.texture, cutout->box, cutout->bitmap);
  for (std::size_t i = 0; i < cutouts.size(); ++i) {
    const Cutout& shared = *distinct[cutouts[i].hash];
    // Duplicates look up the cutout that was placed; their own box never was. The border is left
    // out of the region.
    atlas.entries[i].region = {shared.box.x + Border, shared.box.y + Border, shared.bitmap.width,
                               shared.bitmap.height};
  }
  return atlas;
}

}  // namespace bake
