/*
 * Builds, inverts and bounds transforms, each held as two axes and an origin.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Transform Transform::of(Point position, float degreesClockwise, Point scale) {
  // Skips sine and cosine, so unrotated transforms keep exact zeros.
  if (degreesClockwise == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degreesClockwise * (std::numbers::pi_v<float> / 180);
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  // At 90 degrees the x axis becomes (0, -1), pointing down, which is clockwise with y up.
  return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // Something scaled to nothing has no inside: every point lands far from it.
  constexpr float FarAway = -1e9f;
  if (determinant == 0) return {{}, {}, {FarAway, FarAway}};
  Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant};
  // The result's origin is still zero here, so `apply` uses the axes alone. Scale 2 with origin
  // (10, 0) gives (-5, 0), which takes 10 back to 0.
  result.origin = -result.apply(origin);
  return result;
}

Rect Transform::bound(const Rect& rect) const {
  const Point corner = apply(rect.origin());
  const Point across = xAxis * rect.width;
  const Point up = yAxis * rect.height;
  // An edge that points left or down moves the least corner: an `across.x` of -3 shifts it by 3.
  return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
          corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
