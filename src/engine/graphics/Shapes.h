// A node of filled convex polygons and straight lines.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Shapes : public Node {
 public:
  void addPolygon(std::vector<Point> corners, Color fill);
  void addLine(Point from, Point to, float width, Color color);
  void clear() { polygons_.clear(); }

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  struct Polygon {
    std::vector<Point> corners;
    Color fill;
  };
  std::vector<Polygon> polygons_;
};

}  // namespace engine
