/*
 * Turns pictures, nine-slices and filled shapes into polygons in output pixels and passes them to
 * the batches. Corners go through the draw state's transform into the scene and from there to
 * pixels, and textured ones also get a source point in fractions of the texture. Every drawing
 * method ends in `polygon`, which drops what is out of sight, clips the rest and redirects
 * textures seated on the shared page. `begin` comes before a frame's drawing and `submit` after
 * it.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

Point least(Point a, Point b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Point greatest(Point a, Point b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Boxes that don't meet give a minimum beyond the maximum, which `hasArea` refuses.
Bounds overlap(const Bounds& a, const Bounds& b) {
  return {greatest(a.min, b.min), least(a.max, b.max)};
}

// False for bounds that aren't numbers, too.
bool hasArea(const Bounds& box) { return box.min.x < box.max.x && box.min.y < box.max.y; }

// The renderer drops a whole batch for one point that rounding has put outside its texture.
Point withinTexture(Point source) { return least(greatest(source, {0, 0}), {1, 1}); }

// Light that is added hides nothing behind it.
Color vertexColor(Color tint, Blend blend) {
  Color color = tint.premultiplied();
  // In premultiplied blending, alpha says how much of the background is removed. With 0 the colour
  // is simply added, so both blends can share a batch.
  if (blend == Blend::Add) color.a = 0;
  return color;
}

// The sizes tested here are divisors in `toTexture` and `stretch`, so this check has to come
// before either.
bool drawable(const Picture& picture, const DrawState& state) {
  return picture.texture && state.tint.a > 0 && !picture.size.empty() &&
         !picture.trimmed.size().empty();
}

// From the picture's own space to fractions of its texture.
Transform toTexture(const Picture& picture) {
  const float width = float(picture.texture->width());
  const float height = float(picture.texture->height());
  const Rect& region = picture.region;
  const Rect& trimmed = picture.trimmed;
  Transform result;
  if (picture.rotated) {
    // The picture is stored turned a quarter clockwise: its right runs down the texture and its up
    // runs right. So its bottom left lies at the region's top left, and the region's height spans
    // the trimmed width.
    result = {{0, region.height / (height * trimmed.width)},
              {region.width / (width * trimmed.height), 0},
              {region.x / width, region.y / height}};
  } else {
    // Textures count y downwards, so the picture's bottom is at the region's greatest y. A region
    // at y 10, 20 high, in a texture of 100 runs from 0.3 at the bottom to 0.1 at the top.
    result = {{region.width / (width * trimmed.width), 0},
              {0, -region.height / (height * trimmed.height)},
              {region.x / width, region.top() / height}};
  }
  // Makes the trimmed part's corner, not the whole picture's, land on the region's corner. It uses
  // the origin set above, so it comes last.
  result.origin = result.apply(-trimmed.origin());
  return result;
}

// Maps one upright box onto another.
Transform stretch(const Rect& from, const Rect& to) {
  // `from` must have a width and a height. `to` may have negative ones, which mirror the result.
  const Point scale{to.width / from.width, to.height / from.height};
  return {{scale.x, 0}, {0, scale.y}, {to.x - from.x * scale.x, to.y - from.y * scale.y}};
}

// Where a nine-slice picture is cut along one side. Borders that don't fit shrink to meet.
std::array<float, 4> cuts(float start, float length, float lowBorder, float highBorder) {
  const float borders = lowBorder + highBorder;
  // Borders of 30 and 30 in a length of 40 shrink by 2/3 to 20 each. Both inner cuts then fall at
  // 20, and the middle has no area.
  const float shrink = borders > length ? length / borders : 1;
  return {start, start + lowBorder * shrink, start + length - highBorder * shrink, start + length};
}

// Keeps the side of a convex polygon on which `depth` isn't negative.
template <class Depth>
void cutAlong(std::vector<Vertex>& corners, Depth depth) {
  // The new polygon is appended behind the old one in the same vector, and the old corners are
  // erased at the end.
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because `push_back` may move the vector's memory.
    const Vertex from = corners[i];
    const Vertex to = corners[i + 1 < count ? i + 1 : 0];
    const float fromDepth = depth(from.position);
    const float toDepth = depth(to.position);
    if (fromDepth >= 0) corners.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The signs differ here, so the divisor isn't zero. Depths 3 and -1 give 0.75, the point where
    // the edge crosses the line.
    const float t = fromDepth / (fromDepth - toDepth);
    // The colour isn't mixed, since all corners of a polygon here share one.
    corners.push_back({from.position + (to.position - from.position) * t, from.color,
                       withinTexture(from.source + (to.source - from.source) * t)});
  }
  corners.erase(corners.begin(), corners.begin() + std::ptrdiff_t(count));
}

// Each cut can add a corner to a convex polygon, and one that lies outside ends up empty, so the
// number of corners must be checked afterwards.
void cutTo(std::vector<Vertex>& corners, const Bounds& box) {
  cutAlong(corners, [&](Point p) { return p.x - box.min.x; });
  cutAlong(corners, [&](Point p) { return box.max.x - p.x; });
  cutAlong(corners, [&](Point p) { return p.y - box.min.y; });
  cutAlong(corners, [&](Point p) { return box.max.y - p.y; });
}

}  // namespace

void Canvas::begin(const Rect& view, Size pixels) {
  // The negative height turns y over. A view 1280 high on 640 pixels takes scene y 0 to pixel 640
  // and y 1280 to pixel 0.
  toPixels_ = stretch(view, {0, pixels.height, pixels.width, -pixels.height});
  // The output itself is the first clip and stays in the list, so `clips_.back()` is valid from
  // here on.
  clips_.assign(1, {{}, {pixels.width, pixels.height}});
  batches_.begin(pixels);
}

int Canvas::submit() { return batches_.submit(gpu_); }

void Canvas::picture(const Picture& picture, const Rect& box, const DrawState& state, Blend blend) {
  if (!drawable(picture, state)) return;
  // Only the trimmed part is drawn, but the whole size is stretched to the box, so transparent
  // margins keep their share. If the trimmed part starts at 10 of 100, it starts at 20 in a box
  // 200 wide.
  quad(picture, picture.trimmed,
       toPixels_ * state.transform * stretch(Rect::of({}, picture.size), box),
       vertexColor(state.tint, blend));
}

void Canvas::nineSlice(const Picture& picture, const Rect& box, const DrawState& state) {
  // Testing the whole box once spares the work on nine parts that can't be seen.
  if (!drawable(picture, state) || box.size().empty() || !shows(state.transform.bound(box))) return;
  const auto [left, top, right, bottom] = picture.slices;
  const auto fromX = cuts(0, picture.size.width, left, right);
  // Bottom comes before top because y points up.
  const auto fromY = cuts(0, picture.size.height, bottom, top);
  // The same borders are used as in the picture, so the corners keep their size and only the
  // middle parts stretch.
  const auto toX = cuts(box.x, box.width, left, right);
  const auto toY = cuts(box.y, box.height, bottom, top);
  const Bounds trimmed{picture.trimmed.origin(), {picture.trimmed.right(), picture.trimmed.top()}};
  const Transform boxToPixels = toPixels_ * state.transform;
  const auto rectOf = [](const Bounds& b) {
    return Rect{b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
  };

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Bounds from{{fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}};
      const Bounds to{{toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}};
      const Bounds part = overlap(from, trimmed);
      // Also keeps `stretch` from dividing by zero, as a part with an area needs a `from` with
      // one.
      if (!hasArea(part) || !hasArea(to)) continue;
      // The trimmed part is drawn, but the scale comes from the whole cell, so trimming doesn't
      // change the proportions.
      quad(picture, rectOf(part), boxToPixels * stretch(rectOf(from), rectOf(to)),
           vertexColor(state.tint, Blend::Normal));
    }
  }
}

void Canvas::cutOut(const Picture& picture, std::span<const Point> corners, const DrawState& state,
                    Blend blend) {
  if (!drawable(picture, state)) return;
  corners_.clear();
  for (const Point corner : corners) corners_.push_back({corner, vertexColor(state.tint, blend)});
  // Done while the corners are still in the picture's space. Past the trimmed part, the texture
  // may hold other pictures.
  cutTo(corners_, {picture.trimmed.origin(), {picture.trimmed.right(), picture.trimmed.top()}});
  const Transform toSource = toTexture(picture);
  const Transform place = toPixels_ * state.transform;
  for (Vertex& corner : corners_) {
    // The source is taken first, because the next line overwrites the position it is computed
    // from.
    corner.source = withinTexture(toSource.apply(corner.position));
    corner.position = place.apply(corner.position);
  }
  polygon(picture.texture, corners_);
}

void Canvas::fill(std::span<const Point> corners, const DrawState& state) {
  if (state.tint.a == 0) return;
  const Transform place = toPixels_ * state.transform;
  corners_.clear();
  for (const Point corner : corners) {
    corners_.push_back({place.apply(corner), vertexColor(state.tint, Blend::Normal)});
  }
  polygon(nullptr, corners_);
}

// `part` is in the picture's own space and gives both the place and the source. The corners go
// round the edge in turn, as the fan of triangles needs.
void Canvas::quad(const Picture& picture, const Rect& part, const Transform& pictureToPixels,
                  Color color) {
  const Transform toSource = toTexture(picture);
  const auto vertex = [&](float x, float y) {
    return Vertex{pictureToPixels.apply({x, y}), color, withinTexture(toSource.apply({x, y}))};
  };
  const Vertex corners[] = {vertex(part.x, part.y), vertex(part.right(), part.y),
                            vertex(part.right(), part.top()), vertex(part.x, part.top())};
  polygon(picture.texture, corners);
}

void Canvas::polygon(const TexturePtr& texture, std::span<const Vertex> corners) {
  // Cutting may have left nothing of the shape.
  if (corners.size() < 3) return;
  Bounds whole{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners.subspan(1)) {
    whole = {least(whole.min, corner.position), greatest(whole.max, corner.position)};
  }
  // Every clip lies within the output, so `seen` does too, as `Batches::add` requires.
  const Bounds seen = overlap(whole, clips_.back());
  if (!hasArea(seen)) return;

  // The renderer cuts at the output's edge by itself.
  if (clips_.size() > 1 && (seen.min != whole.min || seen.max != whole.max)) {
    clipped_.assign(corners.begin(), corners.end());
    cutTo(clipped_, clips_.back());
    // The boxes can overlap while a slanted polygon itself misses the clip.
    if (clipped_.size() < 3) return;
    corners = clipped_;
  }

  const SharedPage::Seat* seat = texture ? gpu_.page().seat(*texture) : nullptr;
  if (!seat) return batches_.add(texture, corners, seen);
  // The corners may already be in `clipped_`, and a vector must not be assigned from its own
  // elements.
  if (corners.data() != clipped_.data()) clipped_.assign(corners.begin(), corners.end());
  for (Vertex& corner : clipped_) {
    // Fractions of the texture become fractions of the page: 0.5 in a seat at 0.5 of size 0.25
    // gives 0.625. Seated textures thus share the page's batches.
    corner.source =
        seat->corner + Point{corner.source.x * seat->size.x, corner.source.y * seat->size.y};
  }
  batches_.add(gpu_.page().texture(), clipped_, seen);
}

Bounds Canvas::boundsOf(const Rect& sceneBox) const {
  const Rect box = toPixels_.bound(sceneBox);
  return overlap({box.origin(), {box.right(), box.top()}}, clips_.back());
}

// A new clip can only narrow the current one. If they don't meet, nothing is drawn until it is
// popped.
void Canvas::pushClip(const Rect& sceneBox) { clips_.push_back(boundsOf(sceneBox)); }

void Canvas::popClip() {
  // A pop too many is ignored, which keeps the output's own clip.
  if (clips_.size() > 1) clips_.pop_back();
}

// Judged by the upright box and the current clip, so true doesn't promise that a turned shape
// inside the box is visible.
bool Canvas::shows(const Rect& sceneBox) const { return hasArea(boundsOf(sceneBox)); }

}  // namespace engine
