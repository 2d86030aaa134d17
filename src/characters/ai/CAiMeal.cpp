/*
 * Takes a customer through a meal: walking to a station and waiting while it cooks, then holding
 * the food until the place's delay time has passed. Stations and places are held weakly, so each
 * update locks them first and fails if they are gone. CAiEat::Init has settle pose the owner and
 * answer the hand point, then hangs the icon there; CAiSit overrides settle and End to move the
 * owner into the chair and back to the ground.
 */
#include "characters/ai/CAiMeal.h"

#include "characters/CChar.h"
#include "characters/CCharMovie.h"
#include "core/data/DataChar.h"
#include "core/data/licence/DataItem.h"
#include "core/util/Bearings.h"
#include "core/util/Numbers.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/kinds/CDecoCook.h"
#include "world/decorations/lines/CLinerChar.h"
#include "world/decorations/pictures/CDecoStructure.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using engine::Point;

namespace {

constexpr int InFrontOfFigure = 10'000;

// The meal bobs with each bite.
Point biteOffset(int frame, bool front) {
  if (frame != 1 && frame != 2) return {};
  // Seen from the front, frame 1 shifts the meal by 2 and frame 2 by 1; from behind, both shift it
  // by 1.
  return {0, front && frame == 1 ? 2.f : 1.f};
}

}  // namespace

CAiCook::CAiCook(CDecoCook& station)
    : CAiMove(AiName::Cook), station_(station.shared<CDecoCook>()) {
  setEndPoint(station.getFrontPoint());
}

void CAiCook::Init() {
  owner().showEmotion(Emotion::Smile);
  CAiMove::Init();
}

// Arriving must not end the state, as CAiMove::finish would, because the cooking is still to come.
void CAiCook::finish() {
  halt();
  stage_ = Stage::Wait;
}

void CAiCook::Update(float step) {
  const auto station = station_.lock();
  if (!station) return fail();
  if (stage_ == Stage::Walk) return CAiMove::Update(step);
  // In Wait this holds the owner back while the station is busy; in Cook it waits for the callback
  // below.
  if (station->isCooking()) return;
  if (stage_ == Stage::Cook) return fail();  // the station was reset before the meal was done

  stage_ = Stage::Cook;
  owner().setAction(CharAction::Cook);
  owner().setDirection(reverseDirection(station->getDirection()));
  station->cooking(&owner(), [state = weak_from_this()] {
    if (const auto cooking = state.lock()) cooking->End();
  });
}

CAiEat::CAiEat(std::string_view name, CLinerChar& line, CDeco& place, ShoppingItem meal)
    : CAi(name), line_(line), place_(place.shared<CDeco>()), meal_(meal) {}

void CAiEat::Init() {
  const auto place = place_.lock();
  if (!place) return fail();
  owner().showEmotion(Emotion::Smile);
  holdMeal(settle(*place));
}

Point CAiEat::settle(CDeco&) {
  owner().setDirection(reverseDirection(line_.getFacing()));
  owner().setAction(CharAction::Eat);
  return owner().getData()->eatStanding[underlying(owner().getDirection())];
}

void CAiEat::holdMeal(Point hand) {
  const DataItem* item = CLicenseMgr::getInstance().getItem(meal_.uid);
  const std::string* picture = item ? item->GetShopIcon(meal_.grade) : nullptr;
  if (!picture) return;

  const bool front = showsFront(owner().getDirection());
  const auto icon =
      owner().add(engine::create<engine::Sprite>(*picture), front ? InFrontOfFigure : 0);
  icon->setScale({front ? 1.f : -1.f, 1});
  icon->setMirrored(isMirrored(owner().getDirection()));
  icon->setPosition(hand);
  owner().getMovie().getPlayer().setCallFrameTarget(
      icon->whileAlive([icon = icon.get(), hand, front](int frame) {
        icon->setPosition(hand + biteOffset(frame, front));
      }));
  icon_ = icon;
}

void CAiEat::Update(float step) {
  const auto place = place_.lock();
  if (!place) return fail();
  elapsed_ += step;
  if (elapsed_ < place->getData()->delayTime[0]) return;
  // The line moves on only if it is still serving this owner, so that the end of a meal can't
  // advance it on someone else's turn.
  if (line_.getServed() == &owner()) line_.Next();
  End();
}

// Also reached through fail(), so the icon goes when the place vanishes too.
void CAiEat::End() {
  if (icon_) icon_->detach();
  CAi::End();
}

// The sitter is drawn between the chair's own layers.
Point CAiSit::settle(CDeco& chair) {
  const DataChar& sitter = *owner().getData();
  chair.getStructure()->add(owner().shared(), chair.getData()->charId);
  owner().setPosition(chair.getData()->sit + sitter.sitOffset);
  owner().setDirection(chair.getDirection());
  owner().setAction(CharAction::Sit);
  // Read after the turn above, because the hand's place depends on the new direction.
  return sitter.eatSitting[underlying(owner().getDirection())];
}

void CAiSit::End() {
  CGroundMgr::getInstance().add(owner().shared());
  // Seated, the owner was placed by the chair's offset; setting its own block again puts it back
  // on that block's centre.
  owner().setBlockPoint(owner().getBlockPoint());
  owner().setAction(CharAction::Idle);
  owner().sort();
  CAiEat::End();
}

}  // namespace pell
