/*
 * Keeps a list of coloured convex polygons, lines included as thin rectangles, and fills them in
 * the order they were added.
 */
#include "engine/graphics/Shapes.h"

#include "engine/graphics/Canvas.h"

namespace engine {

void Shapes::addPolygon(std::vector<Point> corners, Color fill) {
  polygons_.push_back({std::move(corners), fill});
}

void Shapes::addLine(Point from, Point to, float width, Color color) {
  const Point along = to - from;
  // A line without length has no direction, and the next step would divide by zero.
  if (along == Point{}) return;
  // Half the width, at right angles: from (0, 0) to (10, 0) with width 4 it is (0, 2).
  const Point aside = Point{-along.y, along.x} * (width / 2 / along.length());
  addPolygon({from - aside, to - aside, to + aside, from + aside}, color);
}

void Shapes::paint(Canvas& canvas, const DrawState& state) {
  for (const auto& [corners, fill] : polygons_) {
    canvas.fill(corners, {state.transform, state.tint * fill});
  }
}

}  // namespace engine
