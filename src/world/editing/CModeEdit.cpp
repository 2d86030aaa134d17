/*
 * Sets the world up for editing and puts it back afterwards, and works out how far a finger near
 * the window's edge pushes the ground. What start hides, clear must show again, so the two belong
 * together.
 */
#include "world/editing/CModeEdit.h"

#include <algorithm>

#include "core/CGameShare.h"
#include "core/frame/CFrameMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/editing/CTouchEdit.h"
#include "world/ground/CGroundMgr.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {

using namespace engine;

namespace {

constexpr float EdgeShare = 0.3f;
constexpr float FastestScroll = 20;

// The ground moves away from the edge, the faster the nearer the finger is to it.
float pushFromEdges(float place, float length) {
  const float zone = EdgeShare * length;
  // For a length of 1000 the zone is 300 deep. A finger at 150 gives depth 150 and a push of 10,
  // one at 1000 gives -300 and -20, and one between 300 and 700 gives 0.
  const float depth = std::max(zone - place, 0.f) - std::max(zone - (length - place), 0.f);
  return depth / zone * FastestScroll;
}

}  // namespace

void CModeEdit::start() {
  CMode::start();
  CFrameMgr::getInstance().removePopupAll(true);
  CDecoMgr::getInstance().hideBalloon(true);
  setTouchMode(TouchMode::Share);
}

void CModeEdit::clear() {
  CMode::clear();
  CDecoMgr& decos = CDecoMgr::getInstance();
  decos.hideBalloon(false);
  // Leaving brings states, decorations, walls and the outside order up to date after the balloons
  // return.
  decos.UpdateState();
  decos.UpdateDeco();
  CGroundMgr::getInstance().fadeWalls(false);
  CGroundMgr::getInstance().sortOutSideDeco();
}

void CModeEdit::autoScroll() {
  const CTouchCtrl& touches = CTouchCtrl::getInstance();
  const auto* handler = dynamic_cast<const CTouchEdit*>(touches.handler());
  if (!handler || !handler->isMoving()) return;
  CGroundMgr& ground = CGroundMgr::getInstance();
  const Point scroll = edgeScroll(touches.currentPoint());
  if (scroll != Point{}) ground.setCamera(ground.position() + scroll, false);
}

Point CModeEdit::edgeScroll(Point finger) {
  const Size window = CGameShare::getInstance().windowSize;
  return {pushFromEdges(finger.x, window.width), pushFromEdges(finger.y, window.height)};
}

}  // namespace pell
