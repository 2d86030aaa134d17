// What nodes draw on. Polygons are cut to the clip as they arrive, and both blends are one on
// premultiplied colours, so only a change of texture can cost a draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Batches.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas {
 public:
  explicit Canvas(Gpu& gpu) : gpu_(gpu) {}

  // Starts a picture in which `view`, a box of scene space, fills so many pixels.
  void begin(const Rect& view, Size pixels);
  // Hands it to the renderer's current target, and returns the number of draw calls.
  int submit();

  // The picture stretched over `box`, which is in the space of `state`. A negative side mirrors.
  void picture(const Picture& picture, const Rect& box, const DrawState& state,
               Blend blend = Blend::Normal);
  // The same, with the picture's slices keeping their size.
  void nineSlice(const Picture& picture, const Rect& box, const DrawState& state);
  // What a convex polygon covers of the picture, which lies at the origin in its own size.
  void cutOut(const Picture& picture, std::span<const Point> corners, const DrawState& state,
              Blend blend = Blend::Normal);
  // A convex polygon in the state's tint.
  void fill(std::span<const Point> corners, const DrawState& state);

  void pushClip(const Rect& sceneBox);
  void popClip();
  // Whether any of the box is inside the clip.
  bool shows(const Rect& sceneBox) const;

  float pixelsPerUnit() const { return toPixels_.xAxis.x; }

 private:
  // Draws `part`, a box inside the picture's trimmed one, placed by `pictureToPixels`.
  void quad(const Picture& picture, const Rect& part, const Transform& pictureToPixels,
            Color color);
  void polygon(const TexturePtr& texture, std::span<const Vertex> corners);
  Bounds boundsOf(const Rect& sceneBox) const;

  Gpu& gpu_;
  Transform toPixels_;
  std::vector<Bounds> clips_;  // in pixels; the first is the whole output
  Batches batches_;
  std::vector<Vertex> corners_;
  std::vector<Vertex> clipped_;
};

}  // namespace engine
