/*
 * Assembles the store world and drives it. `initialize` fills the mode table, adds the ground and
 * the effect layers and starts the play mode; `attachTo` then hangs the world in a frame. Each
 * update runs the characters and decorations in fixed steps, and the effects by the real time
 * passed. The mode table owns the modes, while `mode_` merely points at the current one, which
 * gets the touches.
 */
#include "world/CGameMgr.h"

#include "characters/CCharMgr.h"
#include "core/CGameShare.h"
#include "core/util/Bearings.h"
#include "core/util/Numbers.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/editing/CModeEdit.h"
#include "world/ground/CGroundMgr.h"
#include "world/modes/CModePlay.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {

using namespace engine;

namespace {

enum Z { BackgroundZ = 0, GroundZ = 1, EffectsZ = 3, ModeZ = 4 };
constexpr int BackgroundTag = 1999;
constexpr float TopBand = 311;

}  // namespace

bool CGameMgr::initialize() {
  setAnchor({0.5f, 0.5f});
  modes_ = {{GameMode::None, nullptr},
            {GameMode::Play, create<CModePlay>()},
            {GameMode::Edit, create<CModeEdit>()}};

  auto& effects = CEffectMgr::getInstance();
  add(CGroundMgr::getInstance().shared(), GroundZ);
  add(effects.layer(EffectLayer::Ground), EffectsZ)->setScale(CGameShare::getInstance().fitScale);
  add(effects.layer(EffectLayer::Screen), EffectsZ);

  setMode(GameMode::Play);
  startUpdates();
  return true;
}

void CGameMgr::attachTo(Node& frame, int z) {
  auto& share = CGameShare::getInstance();
  share.topBand = TopBand;
  frame.add(shared(), z);
  // With a `uiScale` of 1, the world sits 311 - 60 = 251 above the centre, plus the screen's own
  // correction.
  setPosition(share.centre +
              Point{0, TopBand - UnderTheTopBar * share.uiScale + GetScreenRatePosition(300, 320)});
  setScale(share.uiScale);
}

void CGameMgr::update(float seconds) {
  const float& step = CGameShare::getInstance().fixedStep;
  owedSeconds_ += seconds;
  // A step of 0 would divide by zero. Time short of a step is carried over: with a step of 0.05,
  // two frames of 0.03 run nothing and then one step, leaving 0.01.
  if (step > 0 && owedSeconds_ >= step) {
    // The steps owed are settled at once, then all run: a long frame catches the world up.
    const int steps = saturate(owedSeconds_ / step);
    owedSeconds_ -= static_cast<float>(steps) * step;
    for (int i = 0; i < steps; ++i) {
      CCharMgr::getInstance().Update(step);
      CDecoMgr::getInstance().Update(step);
    }
  }
  CEffectMgr::getInstance().Update(seconds);  // or spent effects would stay on their layer
}

void CGameMgr::setMode(GameMode mode) {
  const auto found = modes_.find(mode);
  // An unlisted mode changes nothing, and after `clear` that means every mode. `None` is listed
  // with a null, so it ends the current mode and stops there.
  if (found == modes_.end()) return;

  Reset();
  CTouchCtrl::getInstance().Clear();
  modeId_ = mode;
  if (!found->second) return;
  mode_ = add(found->second, ModeZ).get();
  // Comes last, so that a mode asking for the current mode while it starts finds itself.
  mode_->start();
}

CModePlay* CGameMgr::playMode() const { return dynamic_cast<CModePlay*>(mode_); }

void CGameMgr::Reset() {
  if (mode_) {
    // The table still holds the mode, so it outlives leaving the scene and can be cleared and
    // later started again.
    mode_->detach();
    mode_->clear();
  }
  mode_ = nullptr;
  modeId_ = GameMode::None;
}

void CGameMgr::clear() {
  detach();
  detachChildren();
  // The raw pointer goes before the table that owns the mode is emptied. `initialize` has to run
  // again before a mode can be set.
  mode_ = nullptr;
  modeId_ = GameMode::None;
  modes_.clear();
  if (CEffectMgr* effects = CEffectMgr::findInstance()) effects->clear();
}

void CGameMgr::setBGColor(Color color) {
  if (childWithTag(BackgroundTag)) return;
  const auto layer = add(create<ColorLayer>(color, DesignSize), BackgroundZ);
  layer->setTag(BackgroundTag);
  // The band is read just once, so changing `topBand` later doesn't move the background.
  layer->setPosition(-DesignSize.middle() - Point{0, CGameShare::getInstance().topBand});
}

void CGameMgr::onTouchesBegan(TouchSet touches) {
  // Without a current mode, touches are dropped.
  if (mode_) mode_->onTouchesBegan(touches);
}

void CGameMgr::onTouchesMoved(TouchSet touches) {
  if (mode_) mode_->onTouchesMoved(touches);
}

void CGameMgr::onTouchesEnded(TouchSet touches) {
  if (mode_) mode_->onTouchesEnded(touches);
}

void CGameMgr::onTouchesCancelled(TouchSet touches) {
  if (mode_) mode_->onTouchesCancelled(touches);
}

}  // namespace pell
