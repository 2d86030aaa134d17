// What nodes draw on. Quads are batched by texture, blend and clip.
#pragma once

#include <span>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Canvas {
 public:
  // The picture stretched over `box`, which is in the space of `state`.
  void picture(const Picture& picture, const Rect& box, const DrawState& state,
               Blend blend = Blend::Normal);
  // The same, with the picture's slices keeping their size.
  void nineSlice(const Picture& picture, const Rect& box, const DrawState& state);
  // A convex polygon in the state's tint.
  void fill(std::span<const Point> corners, const DrawState& state);

  void pushClip(const Rect& sceneBox);
  void popClip();
};

}  // namespace engine
