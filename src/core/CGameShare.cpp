/*
 * Derives the shared anchors and scales from the screen, and the game clock from the wall clock.
 * Nodes are placed with the values of the latest setScreenSize; those placed earlier do not follow
 * a change.
 */
#include "core/CGameShare.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/system/Clock.h"

namespace pell {

CGameShare::CGameShare() : windowSize(engine::director().designSize()) {
  const auto [width, height] = windowSize;
  widthScale = width / DesignSize.width;
  const bool wide = width / height >= DesignSize.width / DesignSize.height;
  // The smaller of the two ratios: a 1440 by 1280 window has a widthScale of 2 but a fitScale of
  // 1.
  fitScale = wide ? height / DesignSize.height : widthScale;
  // In design units: that same window gives (720, 640) - (360, 640) = (360, 0).
  centringOffset = windowSize.middle() / fitScale - DesignSize.middle();
  // Read while the offset is still zero, so it holds the full wall-clock seconds.
  clockBase_ = getClock();
}

void CGameShare::setScreenSize(engine::Point origin, engine::Size size) {
  const auto area = engine::Rect::of(origin, size);
  frameSize = engine::director().frameSize();
  visibleOrigin = origin;
  visibleSize = size;
  centre = area.middle();
  top = {centre.x, area.top()};
  topLeft = {area.x, area.top()};
  topRight = {area.right(), area.top()};
  bottom = {centre.x, area.y};
  bottomLeft = origin;
  bottomRight = {area.right(), area.y};
  uiScale = std::min(size.width / DesignSize.width, size.height / DesignSize.height);
}

void CGameShare::place(engine::Node* node, engine::Point anchor) const {
  if (!node) return;
  node->setPosition(anchor);
  node->setScale(uiScale);
}

std::int64_t CGameShare::updateTime() { return clock = clockBase_ + getClock(); }

std::int64_t CGameShare::getClock() {
  microseconds = static_cast<int>(engine::wallClock().microseconds() % 1'000'000);
  return engine::wallClock().seconds() - clockOffset_;
}

// From here getClock counts from zero, so values of `clock` from before and after cannot be
// compared.
void CGameShare::setOffsetTime() { clockOffset_ = engine::wallClock().seconds(); }

}  // namespace pell
