/*
 * Swaps the screens and, on each engine frame, updates the game's time before the popups.
 */
#include "core/frame/CFrameMgr.h"

#include "core/CGameShare.h"
#include "engine/scene/Director.h"

namespace pell {
using namespace engine;

bool CFrameMgr::initialize(Factory factory) {
  factory_ = std::move(factory);
  Change(eFRAME_TYPE::Loading);
  updates_ = director().everyFrame(Director::SystemPriority + 2,
                                   [this](float seconds) { update(seconds); });
  return true;
}

void CFrameMgr::Change(eFRAME_TYPE kind) {
  // The waiting popups are dropped first, so that deletePopup finds none to bring up.
  removePopupAll(true);
  deletePopup();
  if (CFrame* old = frame()) old->clear();
  kind_ = kind;
  const auto next = CreateFrame(kind);
  // This member is a weak pointer, so `next` keeps the frame alive until the scene holds it.
  frame_ = next;
  if (!next) return;
  const auto scene = create<Scene>();
  scene->add(next);
  director().present(scene);
  next->init();
}

std::shared_ptr<CFrame> CFrameMgr::CreateFrame(eFRAME_TYPE kind) const {
  return factory_ ? factory_(kind) : nullptr;
}

void CFrameMgr::update(float seconds) {
  CGameShare::getInstance().updateTime();
  UpdatePopups(seconds);
}

}  // namespace pell
