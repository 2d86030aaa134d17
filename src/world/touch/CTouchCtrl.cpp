/*
 * Sends touch events to one active handler out of a set that the controller owns. setMode picks
 * the handler, and the event methods pass on to it what comes in. Began, moved and ended store the
 * position of the first touch before they forward, so a handler that asks for the ground point
 * during such an event gets the current one.
 */
#include "world/touch/CTouchCtrl.h"

#include "core/CGameShare.h"
#include "world/CGameMgr.h"
#include "world/editing/CTouchEdit.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

// A finger that strays less than this is still tapping.
constexpr float Jitter = 10;

}  // namespace

CTouchCtrl::CTouchCtrl() {
  handlers_[TouchHandler::None] = nullptr;
  handlers_[TouchHandler::Idle] = std::make_unique<CTouchIdle>();
  handlers_[TouchHandler::Scroll] = std::make_unique<CTouchScroll>();
  handlers_[TouchHandler::Zoom] = std::make_unique<CTouchZoom>();
  handlers_[TouchHandler::Edit] = std::make_unique<CTouchEdit>();
  handlers_[TouchHandler::Deco] = std::make_unique<CTouchDeco>();
  handlers_[TouchHandler::Visit] = std::make_unique<CTouchVisit>();
  handlers_[TouchHandler::SwapDeco] = std::make_unique<CTouchSwapDeco>();
  handlers_[TouchHandler::Tutorial] = std::make_unique<CTouchTutorial>();
}

bool CTouchCtrl::Initialize() {
  setMode(TouchHandler::None);
  return true;
}

void CTouchCtrl::setMode(TouchHandler mode) {
  if (mode == mode_) return;
  if (active_) active_->Clear();
  // None is in the map with a null pointer, so it is found and leaves no handler active.
  if (const auto found = handlers_.find(mode); found != handlers_.end()) {
    active_ = found->second.get();
  }
  // Set before Init runs, so that isMode already answers for the new mode there.
  mode_ = mode;
  if (active_) active_->Init();
}

void CTouchCtrl::autoMode() {
  const bool editing = CGameMgr::getInstance().isMode(GameMode::Edit);
  setMode(editing ? TouchHandler::Edit : TouchHandler::Idle);
}

void CTouchCtrl::onTouchesBegan(Touches touches) {
  current_ = start_ = touches.front().position;
  if (active_) active_->onTouchesBegan(touches);
}

void CTouchCtrl::onTouchesMoved(Touches touches) {
  current_ = touches.front().position;
  // The distance counts from where the touch began: from (100, 100), a move to (106, 107) is held
  // back, while one to (106, 108) is exactly 10 away and goes through.
  if (!active_ || (ignoringJitter_ && (current_ - start_).length() < Jitter)) return;
  // From here on the finger may come back to its start without being held back again.
  ignoringJitter_ = false;
  active_->onTouchesMoved(touches);
}

void CTouchCtrl::onTouchesEnded(Touches touches) {
  ignoringJitter_ = true;
  current_ = touches.front().position;
  if (active_) active_->onTouchesEnded(touches);
}

void CTouchCtrl::onTouchesCancelled(Touches touches) {
  if (active_) active_->onTouchesCancelled(touches);
}

Point CTouchCtrl::getGroundPoint() const {
  return CGroundMgr::getInstance().pointFromScene(current_);
}

Point CTouchCtrl::getGroundPoint(Point fromTopLeft) const {
  const auto& ground = CGroundMgr::getInstance();
  // Turns y upward: with a visible height of 1280, a point 200 from the top becomes 1080.
  const Point point{fromTopLeft.x, CGameShare::getInstance().visibleSize.height - fromTopLeft.y};
  return (point - ground.position()) / ground.scale().x;
}

}  // namespace pell
