/*
 * Brings in a guest that shows a balloon and a talk box and then tours again and again until it is
 * sent out. Its onEndErrand replaces the ordinary guest's chain instead of extending it, so the
 * end of a tour never leads to shopping. A touch and the callback of the talk box both end in
 * leave, which starts the walk out and stops further touches.
 */
#include "characters/guests/CCharEventGuest.h"

#include <algorithm>

#include "characters/ai/CAiStreet.h"
#include "characters/ai/CAiTimers.h"
#include "characters/balloons/SpeechBubbles.h"
#include "characters/balloons/TalkBoxes.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"

namespace pell {

using namespace engine;

namespace {

constexpr float TalkBoxRise = 30;

}  // namespace

CCharEventGuest::CCharEventGuest()
    : tip_(add(create<CCharBalloonTip>(), CharLayer::Balloon)),
      talkBox_(add(create<SpecialGuestTalkBoxUI>(), CharLayer::Balloon)) {
  dropBalloon();
  talkBox_->SetOutCallBack([this] { OnStoreOut(); });
}

// Gift guests count themselves in and out, so the count holds however they come and go.
void CCharEventGuest::Init() {
  CCharGuest::Init();
  tip_->setY(getEmotionPointY());
  talkBox_->setSpecial(PellGuestMgr::getInstance().IsSpecialGiftGuest(getUID()));
  ++GuestMgr::getInstance().giftGuestCount;
}

void CCharEventGuest::onRemove() {
  // A guest may be removed when there is no manager any more, and the floor of 0 keeps the count
  // from turning negative.
  if (auto* gifts = GuestMgr::findInstance())
    gifts->giftGuestCount = std::max(0, gifts->giftGuestCount - 1);
}

void CCharEventGuest::onEndAi(CAi& state) {
  // Both steps come before the base class acts, since that queues the step outside or deletes the
  // guest.
  if (state.is(AiName::FindDoor)) SetTalkBox(false);
  if (state.is(AiName::StoreOut) || state.is(AiName::Passerby))
    GuestMgr::getInstance().EnableGiftGuest(true);
  CCharGuest::onEndAi(state);
}

void CCharEventGuest::onEndErrand(CAi& state) {
  if (state.is(AiName::Delay)) queueAi<CAiStoreIn>();
  // An ended StoreIn passes this test and the next, so it opens the visit and starts the first
  // tour; an ended tour only starts another.
  if (state.is(AiName::StoreIn)) beginVisit();
  if (state.is(AiName::StoreIn) || state.is(AiName::Tour)) gotoTour();
}

void CCharEventGuest::beginVisit() {
  SetTalkBox(true);
  touchable_ = true;
  showTip();
}

bool CCharEventGuest::hit(Point point) {
  // For a guest at (100, 50) with its balloon at (0, 40), a touch at (105, 95) becomes (5, 45) for
  // the figure and (5, 5) for the balloon.
  const Point local = point - position();
  if (!touchable_ || !(getRect().contains(local) || tip_->hit(local - tip_->position())))
    return false;
  leave();
  hitBalloon();
  return true;
}

void CCharEventGuest::OnStoreOut() { leave(); }

void CCharEventGuest::leave() {
  gotoOut();
  clearBalloon();
  touchable_ = false;
}

void CCharEventGuest::clearBalloon() { tip_->clear(); }

void CCharEventGuest::SetData(int kind, const std::string& text, float seconds) {
  kind_ = kind;
  text_ = text;
  queueAi<CAiDelay>(seconds);
}

void CCharEventGuest::SetTalkBox(bool show) {
  if (show) talkBox_->setY(getEmotionPointY() + TalkBoxRise);
  talkBox_->SetEnableUI(show);
}

void CCharTipGuest::SetData(int kind, const std::string& text) {
  kind_ = kind;
  text_ = text;
}

void CCharTipGuest::showTip() { tip_->showSpeak(text_, hasShorCut(), false); }

}  // namespace pell
