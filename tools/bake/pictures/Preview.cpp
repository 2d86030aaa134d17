/*
 * Puts the pictures that match a shell pattern on one page and returns it as a PNG. The plan's
 * statements are searched and the matches composed one after another, their boxes are laid out in
 * rows, and the pictures are then rasterised in parallel. The threads write to the shared page
 * without a lock because the boxes don't overlap.
 */
#include "bake/pictures/Preview.h"

#include <fnmatch.h>

#include <algorithm>

#include "bake/Parallel.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Rasteriser.h"

namespace bake {
namespace {

constexpr int RowWidth = 1600;
constexpr int Gap = 6;
constexpr Color Paper = engine::White;
constexpr Color Backing{196, 208, 200, 255};

Color onBacking(Color pixel) {
  const auto blend = [&](int front, int back) {
    // Works in int because the difference may be negative: 0 over 196 at alpha 128 gives 196 - 98
    // = 98.
    return std::uint8_t(back + (front - back) * pixel.a / 255);
  };
  return {blend(pixel.r, Backing.r), blend(pixel.g, Backing.g), blend(pixel.b, Backing.b), 255};
}

std::vector<Drawing> matching(Plan& plan, const std::string& pattern) {
  std::vector<Drawing> drawings;
  const auto consider = [&](const std::string& name, const Value& picture, double density) {
    if (name == "density" || fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) != 0) return;
    drawings.push_back(compose(plan, name, picture, density));
  };
  for (const auto& [kind, name, value, place] : plan.notation.statements()) {
    if (kind == "image") consider(name.string(), value, 1);
    if (kind != "sheet" && kind != "skeleton") continue;
    // A skeleton's picture is matched as the skeleton's name, a slash and its key, a sheet's by
    // its key alone.
    const std::string prefix = kind == "sheet" ? "" : name.string() + "/";
    for (const auto& [key, picture] : (kind == "sheet" ? value : value["pictures"]).members()) {
      consider(prefix + key, picture, UsualDensity);
    }
  }
  if (drawings.empty()) throw Error({}, "no picture matches " + pattern);
  return drawings;
}

}  // namespace

std::string previewPng(Plan& plan, const std::string& pattern) {
  const std::vector<Drawing> drawings = matching(plan, pattern);
  std::vector<Area> boxes;
  int x = Gap, y = Gap, right = 0, bottom = 0;
  for (const Drawing& drawing : drawings) {
    // Only a row that already holds something is broken, so a picture wider than RowWidth gets a
    // row to itself.
    if (x > Gap && x + drawing.width > RowWidth) x = Gap, y = bottom;
    boxes.push_back({x, y, drawing.width, drawing.height});
    x += drawing.width + Gap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + drawing.height + Gap);
  }

  Bitmap page = Bitmap::filled(right, bottom, engine::Transparent);
  std::ranges::fill(page.pixels, Paper);
  inParallel(drawings.size(), [&](std::size_t i) {
    const Bitmap picture = rasterise(drawings[i], plan.cacheFolder);
    for (int row = 0; row < picture.height; ++row) {
      const Color* first = &picture.at(0, row);
      std::transform(first, first + picture.width, &page.at(boxes[i].x, boxes[i].y + row),
                     onBacking);
    }
  });
  return encodePng(page);
}

}  // namespace bake
