/*
 * Keeps named rectangles and turns their origins into window positions. The rectangles are in
 * unscaled units with y pointing up, so farCorner first brings the window size into those units,
 * and the side getters then add to or subtract from it.
 */
#include "core/data/DataUIMgr.h"

#include "core/CGameShare.h"
#include "core/data/JsonGeometry.h"
#include "engine/base/Misses.h"

namespace pell {
using engine::Point;

namespace {

// The window's top right corner in the units of the rectangles.
Point farCorner() {
  const CGameShare& share = CGameShare::getInstance();
  // A window of 1920 by 1080 with a fitScale of 1.5 gives {1280, 720}.
  return Point{share.windowSize.width, share.windowSize.height} / share.fitScale;
}

}  // namespace

bool DataUIMgr::load() {
  const JsonFile table("ui.json");
  // Names already set stay unless the table holds them too.
  for (const auto& [name, rect] : table.root()["GLOBAL"]["UI"].members()) setUI(name, rectOf(rect));
  return bool(table);
}

engine::Rect DataUIMgr::getUI(std::string_view name) const {
  if (const auto rect = rects_.find(name); rect != rects_.end()) return rect->second;
  engine::recordMiss("rectangle", name);
  return {};
}

Point DataUIMgr::getRightBottomSidePoint(std::string_view name) const {
  const auto [x, y] = getPosition(name);
  // x counts inward from the right edge: 30 in a width of 1280 gives 1250.
  return {farCorner().x - x, y};
}

Point DataUIMgr::getLeftTopSidePoint(std::string_view name) const {
  const auto [x, y] = getPosition(name);
  return {x, farCorner().y - y};
}

Point DataUIMgr::getRightTopSidePoint(std::string_view name) const {
  return farCorner() - getPosition(name);
}

Point DataUIMgr::getCenterTopSidePoint(std::string_view name) const {
  // x counts from the middle, so a negative one lies left of it.
  return getLeftTopSidePoint(name) + Point{farCorner().x / 2, 0};
}

Point DataUIMgr::getCenterBottomSidePoint(std::string_view name) const {
  return getPosition(name) + Point{farCorner().x / 2, 0};
}

}  // namespace pell
