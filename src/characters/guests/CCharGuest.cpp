/*
 * Leads a guest from the door through its wishes to the counter and, if the cart allows, on to a
 * meal. In onEndErrand the state that has just ended picks the next step. Shopping loops through
 * findNextItem until the wishes run out; after payment onCheckOut tries cooking, then eating, then
 * the door.
 */
#include "characters/guests/CCharGuest.h"

#include "characters/ai/CAiMeal.h"
#include "characters/ai/CAiShopping.h"
#include "characters/ai/CAiTour.h"
#include "core/data/DataSystem.h"
#include "core/sound/SoundMgr.h"
#include "core/util/Numbers.h"
#include "world/decorations/kinds/CDecoCook.h"

namespace pell {

void CCharGuest::onEndErrand(CAi& state) {
  using namespace AiName;
  if (state.is(StoreIn)) {
    beginVisit();
    gotoTour();
    playSound(Sound::CustomerEnters);
  } else if (state.is(Tour)) {
    // The tour has not tried any wish, so the front one must stay on the list.
    findNextItem(false);
  } else if (state.is(FindItem)) {
    CDeco* stand = static_cast<CAiFindItem&>(state).getStand();
    stand && !state.failed() ? walkToStand(*stand) : findNextItem(true);
  } else if (state.is(MoveAtDeco)) {
    const bool bought = !wishList_.empty() && buyItem(wishList_.front());
    // A purchase succeeds only if targetStand was found, so the dereference is valid here.
    bought ? takeFromStand(*targetStand()) : findNextItem(true);
  } else if (state.is(GetItem)) {
    findNextItem(true);
  } else if (state.is(FindCook) || state.is(FindChair) || state.is(FindEatTable)) {
    onReachMealPlace(state);
  } else if (state.is(Cook)) {
    if (state.failed() || isStoreInstalling() || !gotoEat()) gotoOut();
  } else if (state.is(Eat) || state.is(Sit)) {
    gotoOut();
  }
}

void CCharGuest::onReachMealPlace(const CAi& walk) {
  CLinerChar* line = currentLine();
  // currentLine is null whenever queuedAt is, so passing this test also makes the dereference
  // below valid.
  if (!line || walk.failed() || isStoreInstalling()) return gotoOut();

  CDeco& place = *queuedAt();
  if (auto* station = dynamic_cast<CDecoCook*>(&place))
    queueAi<CAiCook>(*station);
  else if (walk.is(AiName::FindChair))
    queueAi<CAiSit>(*line, place, meal_);
  else
    queueAi<CAiEat>(*line, place, meal_);
}

void CCharGuest::gotoTour(float seconds) {
  const auto& settings = DataSystem::getInstance();
  if (seconds == 0)
    seconds = settings.tourBase + static_cast<float>(randomBelow(settings.tourSpread));
  queueAi<CAiTour>(seconds);
}

void CCharGuest::findNextItem(bool advance) {
  if (advance && !wishList_.empty()) wishList_.pop_front();
  if (!wishList_.empty()) return queueAi<CAiFindItem>(wishList_.front().uid);
  isStoreInstalling() ? gotoOut() : gotoCheckOut();
}

void CCharGuest::onCheckOut() {
  paid_ = true;
  // The callback may come when the guest is already going, and joining a line would then hold it
  // back. A guest that gets into a cook's line eats later, when its Cook state ends.
  if (!isLeaving() && !gotoCook() && !gotoEat()) gotoOut();
}

void CCharGuest::onEndAction() {
  if (getAction() == CharAction::Get || getAction() == CharAction::Cook)
    setAction(CharAction::Idle);
}

}  // namespace pell
