/*
 * Gives finger events their meaning, through whichever handler the controller has active: a tap
 * can open a stand's products, one moving finger drags the ground, and more of them scale it. The
 * idle handler leaves for a gesture on the first move, and a gesture that finishes hands the
 * choice back through autoMode. Positions come from the controller, which therefore has to be up
 * to date before a handler is called.
 */
#include "world/touch/CTouch.h"

#include <algorithm>
#include <cmath>

#include "characters/CCharMgr.h"
#include "core/CGameOption.h"
#include "core/CGameShare.h"
#include "core/data/DataSystem.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/ground/CGroundMgr.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {

using namespace engine;

namespace {

CTouchCtrl& controller() { return CTouchCtrl::getInstance(); }
CGroundMgr& ground() { return CGroundMgr::getInstance(); }

// The camera is following a new decoration to its place.
bool cameraIsBusy() { return PellDecoMgr::getInstance().isInstalling; }

void setFrameRate(bool gesturing) {
  auto& options = CGameOption::getInstance();
  options.setFPS(options.getOption(CGameOption::LowMode), gesturing);
}

}  // namespace

void CTouch::onTouchesMoved(Touches touches) {
  controller().setMode(touches.size() == 1 ? TouchHandler::Scroll : TouchHandler::Zoom);
}

void CTouchIdle::onTouchesEnded(Touches) {
  const Point point = controller().getGroundPoint();
  // A character under the finger takes precedence, so a stand behind it does not open.
  if (!CGameMgr::getInstance().playMode() || CCharMgr::getInstance().getHitChar(point)) return;

  const CDeco* deco = ground().getHitDeco(point);
  if (!deco || !deco->isGoodsType()) return;
  if (const auto* built = PellDecoMgr::getInstance().GetBuildedDecoInfo(deco->getSID())) {
    wallet().GoProductSelectedUI(built->category);
  }
}

void CTouchGesture::Init() { setFrameRate(true); }

void CTouchGesture::Clear() { setFrameRate(false); }

void CTouchGesture::onTouchesCancelled(Touches) { controller().autoMode(); }

void CTouchScroll::Init() {
  remember();
  CTouchGesture::Init();
}

// An install can outlast the finger and moves the camera, so the drag then starts afresh.
void CTouchScroll::onTouchesMoved(Touches) {
  if (!cameraIsBusy() && !interrupted_) {
    // Measured from the last remembered pair: with the ground at x 100, a finger going from 40 to
    // 55 moves it to 115.
    ground().setCamera(ground_ + controller().currentPoint() - finger_, false);
  }
  remember();
}

void CTouchScroll::onTouchesEnded(Touches) {
  // If the camera is busy when the finger lifts, this handler stays active, and the flag makes the
  // next move only take a new starting pair instead of jumping from the old one.
  interrupted_ = cameraIsBusy();
  if (!interrupted_) controller().autoMode();
}

void CTouchScroll::remember() {
  ground_ = ground().position();
  finger_ = controller().currentPoint();
  interrupted_ = cameraIsBusy();
}

void CTouchZoom::onTouchesMoved(Touches touches) {
  PointsLength();
  SetAnchorPoint(touches);
  ground().setZoom(scale_, anchor_);
}

void CTouchZoom::onTouchesEnded(Touches) {
  previousLength_ = 0;
  controller().autoMode();
}

// Scales by the ratio of the closed outline through the points to its previous length. Two fingers
// count their gap twice: 100 apart gives 200 and 120 apart gives 240, so a scale of 1 becomes 1.2.
// A previous length of 0 means there is nothing to compare yet, and the scale stays.
void CTouchZoom::PointsLength() {
  const auto& points = controller().points();
  int length = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    length += static_cast<int>((points[(i + 1) % points.size()] - points[i]).length());
  }

  scale_ = ground().scale().x;
  if (previousLength_ != 0) {
    const auto& system = DataSystem::getInstance();
    // zoomMax is a multiple of this lowest scale, not a scale itself: 0.5 and 3 allow 0.5 to 1.5.
    const float lowest = CGameShare::getInstance().visibleSize.width /
                         (system.scrollRect.x + system.scrollRect.width);
    const float wanted = scale_ * static_cast<float>(length) / static_cast<float>(previousLength_);
    if (wanted < lowest || wanted > lowest * system.zoomMax) {
      // A step out of range is dropped whole, and the next move starts measuring afresh.
      previousLength_ = 0;
      return;
    }
    scale_ = wanted;
  }
  previousLength_ = length;
}

void CTouchZoom::SetAnchorPoint(Touches touches) {
  const auto& points = controller().points();
  const auto first = std::ranges::find(points, touches.front().position);
  // With no point at exactly that position, the previous anchor stays in use.
  if (first == points.end()) return;
  // Pairs the point with the next one, and the last with the first.
  const Point middle = (*first + (first + 1 == points.end() ? points.front() : first[1])) / 2;
  anchor_ = {std::trunc(std::abs(middle.x)), std::trunc(std::abs(middle.y))};
}

}  // namespace pell
