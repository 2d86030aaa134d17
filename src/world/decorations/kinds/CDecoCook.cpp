/*
 * Runs one meal at a time: `cooking` starts the timer and the "use" action, and `UpdateDeco` ends
 * the meal when time is up or the customer is gone.
 */
#include "world/decorations/kinds/CDecoCook.h"

#include "characters/CChar.h"
#include "characters/ai/CAiLiner.h"
#include "world/decorations/balloons/CDecoBalloon.h"

namespace pell {

void CDecoCook::cooking(CChar* customer, std::function<void()> onCooked) {
  if (!customer || !getData()) return;
  customer_ = customer->shared<CChar>();
  onCooked_ = std::move(onCooked);
  timer_ = getData()->delayTime[0];
  cooking_ = true;
  setAction("use");
}

void CDecoCook::UpdateDeco(float seconds) {
  if (!cooking_) return;
  timer_ -= seconds;
  const auto customer = customer_.lock();
  // A timer at exactly 0 still waits for the next update.
  if (customer && timer_ >= 0) return;
  if (customer && onCooked_) onCooked_();
  // The station is idle again before the line changes, so a meal begun in response to
  // `removeLiner` would not be cancelled.
  stopCooking();
  removeLiner(customer.get());
}

void CDecoCook::stopCooking() {
  cooking_ = false;
  customer_.reset();
  onCooked_ = {};
  setAction("stand");
}

void CDecoCook::responLiner(CChar* character, CLinerChar*) {
  if (character) character->queueAi<CAiFindCook>(*this);
}

void CDecoCook::clearLiner() {
  CDeco::clearLiner();
  getBalloon()->setState(BalloonLook::None);
  stopCooking();
}

void CDecoCook::Reset() {
  setAction("stand");
  // The line is cleared just when a meal is under way; otherwise those waiting stay.
  if (cooking_) clearLiner();
}

}  // namespace pell
