/*
 * Scales offsets by the UI scale and turns two points into an angle.
 */
#include "core/util/Bearings.h"

#include "core/CGameShare.h"

namespace pell {

float GetScreenRatePosition(float whenEnlarged, float whenShrunk) {
  const float scale = CGameShare::getInstance().uiScale;
  return (scale - 1) * (scale >= 1 ? whenEnlarged : whenShrunk);
}

float getAngle(engine::Point from, engine::Point to) {
  constexpr float DegreesPerRadian = 180 / 3.14f;
  if (from == to) return 0;
  const engine::Point way = to - from;
  // atan yields only -90 to 90, so the signs below pick the quadrant: a way of (-1, 1) gives -45,
  // then about 135.
  const float degrees = std::atan(way.y / way.x) * DegreesPerRadian;
  if (way.x < 0) return degrees + 180;
  return way.y < 0 ? degrees + 360 : degrees;
}

}  // namespace pell
