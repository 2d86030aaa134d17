/*
 * Supplies the functions through which the frame manager makes message boxes and end-game popups
 * and restarts parts of the world. wireKit only hands them over; each runs when the frame manager
 * calls it. The popup functions return a finished box without showing it.
 */
#include "app/dormant/KitWiring.h"

#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/dormant/CSpecialSystem.h"
#include "core/frame/CFrameMgr.h"
#include "popups/kit/CPopupMsg.h"
#include "world/CGameMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

using Answer = KitPopupLists::Answer;

std::shared_ptr<CPopupMsg> message(const std::string& title, const std::string& text,
                                   MsgButtons buttons, Answer answer) {
  auto box = create<CPopupMsg>();
  box->initWithMsg(title, text, buttons);
  box->SetTarget(std::move(answer));
  return box;
}

std::shared_ptr<CPopupMsg> blankMessage(MsgButtons buttons, Answer answer) {
  auto box = create<CPopupMsg>();
  box->initBG(buttons);
  box->SetTarget(std::move(answer));
  return box;
}

// Characters and both customer systems are held and released together. While held,
// CCharMgr::Update returns at once, so nobody moves and no queued deletion is carried out.
void holdPeople(bool held) {
  CCharMgr::getInstance().Pause(held);
  CCustomerSystem::getInstance().Pause(held);
  CVisitCustomerSystem::getInstance().Pause(held);
}

// The special system is reset while the people stand still. The release at the end is
// unconditional: a pause that was set before this call is lifted too.
void wakeUp() {
  holdPeople(true);
  CSpecialSystem::getInstance().Reset();
  holdPeople(false);
}

// Unlike wakeUp, this leaves the pause as it is.
void refresh() {
  CGameMgr::getInstance().Reset();
  CGroundMgr::getInstance().clear();
  CSpecialSystem::getInstance().Reset();
  CCustomerSystem::getInstance().ResetToluTime();
  CLicenseMgr::getInstance().Reset();
}

}  // namespace

void wireKit(CFrameMgr& frames) {
  frames.setPopupFactories({.message = message,
                            .blankMessage = blankMessage,
                            .endGame = [] { return create<CPopupEndGame>(); },
                            .endGameSync = [] { return create<CPopupEndGameSync>(); }});
  frames.setWorldHooks({.wakeUp = wakeUp, .refresh = refresh});
}

}  // namespace pell
