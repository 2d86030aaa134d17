/*
 * Runs a visit as a chain of queued states. When one ends, onEndAi handles what all customers
 * share, such as paying and leaving, and hands the rest to the subclass's onEndErrand. A customer
 * waiting in a line may have no state at all, so Update checks that the wait can still end and
 * otherwise sends it out. Leaving goes through gotoOut, which walks to a door, or through vanish
 * where no way remains; leaving_ keeps states that end in between from starting new errands.
 */
#include "characters/guests/CCharCustomer.h"

#include <algorithm>
#include <utility>

#include "characters/LocalSpace.h"
#include "characters/ai/CAiShopping.h"
#include "characters/ai/CAiStreet.h"
#include "characters/ai/CAiTimers.h"
#include "characters/guests/StandReach.h"
#include "core/data/DataSystem.h"
#include "core/data/licence/DataItem.h"
#include "core/util/Numbers.h"
#include "economy/themes/PellDecoMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoCheckOut.h"
#include "world/decorations/kinds/CDecoCook.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/decorations/kinds/CDecoSeating.h"
#include "world/decorations/lines/CDecoLiner.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CCollisionInfo.h"

namespace pell {
namespace {

constexpr size_t MostWishes = 2;
constexpr float SecondsAtStand = 3;

const std::vector<CDeco*>& decosOf(DecoType type) { return CDecoMgr::getInstance().getGroup(type); }

// A random one of the group that nobody is using and that passes the test.
template <class Kind, class Test>
CDeco* findFree(DecoType group, Test test) {
  // This has to be a copy, since the filtering below would otherwise strip the manager's own list.
  auto places = decosOf(group);
  std::erase_if(places, [test](const CDeco* place) {
    return place->isUsingLiner() || !test(static_cast<const Kind&>(*place));
  });
  return places.empty() ? nullptr : randomOf(places);
}

// Distance is counted in steps along both axes, so a block 2 across and 3 down is 5 away. Only the
// blocks of door regions are candidates; without a door the result is empty, and the caller
// deletes the customer.
std::optional<Block> nearestOpenBlock(Block from) {
  const auto distance = [from](Block to) {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y);
  };
  std::optional<Block> nearest;
  for (const CDeco* door : decosOf(DecoType::Door))
    for (Block block : static_cast<const CDecoDoor*>(door)->getRegion())
      if (!nearest || distance(block) < distance(*nearest)) nearest = block;
  return nearest;
}

}  // namespace

void CCharCustomer::Init() { queueAi<CAiStoreIn>(); }

void CCharCustomer::Update(float step) {
  stepOffFurniture();
  CChar::Update(step);
  if (!hasAi() && !isPaused() && !isWaitWorthwhile()) gotoOut();
}

// Only its line can wake a customer that has no state. Lines are emptied whenever the store
// changes, and that of a counter without a clerk never moves.
bool CCharCustomer::isWaitWorthwhile() const {
  if (!currentLine()) return false;
  return queuedAt()->getType() != DecoType::CheckOut || queuedAt()->isAttachingClerk();
}

// New furniture lands wherever the floor plan says, whoever is standing there.
void CCharCustomer::stepOffFurniture() {
  if (!CCollisionInfo::getInstance().isCollision(getBlockPoint())) return;
  if (!isInStore() || isSameAi(AiName::StoreIn) || isSameAi(AiName::StoreOut)) return;

  const auto open = nearestOpenBlock(getBlockPoint());
  if (!open) return vanish();
  setBlockPoint(*open);
  sort();
  if (CAi* state = getCurrentAi()) state->onDisplaced();
}

void CCharCustomer::onEndAi(CAi& state) {
  if (state.is(AiName::StoreOut) || state.is(AiName::Passerby)) return vanish();
  if (state.is(AiName::FindDoor)) {
    if (!state.failed()) return queueAi<CAiStoreOut>(static_cast<CAiFindDoor&>(state).getDoor());
    // The way was built over. Try again, or be deleted if that has shut the customer in.
    leaving_ = false;
    // gotoOut returns at once while leaving_ is set, so without the reset above no new way would
    // be looked for.
    return gotoOut();
  }
  // gotoOut cuts the current state short. Without this stop, the end of that state could queue the
  // next errand and turn the customer back from the door.
  if (leaving_) return;

  if (state.is(AiName::Move)) return setAction(CharAction::Idle);
  // Failing one of these deletes the customer outright. Other failures, such as not finding an
  // item, go on to onEndErrand, where the subclass can choose something else.
  const bool vital = state.is(AiName::StoreIn) || state.is(AiName::Tour) ||
                     state.is(AiName::MoveAtDeco) || state.is(AiName::FindCheckOut);
  if (vital && state.failed()) return vanish();
  if (state.is(AiName::FindCheckOut)) return payAtCounter();
  onEndErrand(state);
}

void CCharCustomer::gotoOut() {
  // Tests the old flag and raises it in one step, so a second call does nothing. It must be up
  // before End below, because an ending state can come back through onEndAi.
  if (std::exchange(leaving_, true)) return;
  removeLiner();
  removeOverHeadEffect();
  if (CAi* state = getCurrentAi(); state && !state->isFinished()) state->End();

  const CDecoDoor* door = findDoor();
  // Only the walk to the door is queued here; when it ends, onEndAi queues the step outside, and
  // the end of that deletes the customer.
  door ? queueAi<CAiFindDoor>(door->getBlockPoint()) : vanish();
}

void CCharCustomer::MakeWishList() {
  wishList_.clear();
  auto uids = MakeCanBuyList();
  // The minimum keeps a list of one from being padded with a uid of 0. addWishList puts each uid
  // in front, so from 5, 8 and 9 the first two are kept and 8 is looked for first.
  uids.resize(std::min(uids.size(), MostWishes));
  for (unsigned uid : uids) addWishList(uid, 1);
}

void CCharCustomer::addWishList(unsigned uid, int count) {
  if (uid != 0 && count != 0) wishList_.push_front({uid, count});
}

bool CCharCustomer::buyItem(const ShoppingItem& item) {
  const CDeco* stand = targetStand();
  if (item.uid == 0 || item.count <= 0 || !stand) return false;
  if (!stand->haveItem(item.uid) || !stand->isSelling()) return false;
  cart_.push_back(item);
  return true;
}

void CCharCustomer::walkToStand(CDeco& stand) {
  // Held weakly: if the stand is deleted during the walk, targetStand gives null and buyItem
  // refuses.
  targetStand_ = stand.shared<CDeco>();
  queueAi<CAiMoveAtDeco>(stand);
}

void CCharCustomer::takeFromStand(const CDeco& stand) {
  const Block here = getBlockPoint();
  const Block there = stand.getBlockPoint();
  // Turns only when exactly one coordinate agrees, so that the stand lies straight along an axis.
  // From (3, 4) a stand at (3, 6) is faced, but one at (5, 6) is not, nor one on the customer's
  // own block.
  if ((here.x == there.x) != (here.y == there.y)) setDirection(Local::facing(here, there));
  setAction(CharAction::Get);
  queueAi<CAiGetItem>(SecondsAtStand);
}

void CCharCustomer::gotoCheckOut() {
  if (cart_.empty()) return gotoOut();
  CDecoCheckOut* counter = findCheckOut();
  if (!counter) return vanish();
  if (!joinLine(*counter)) gotoOut();
}

void CCharCustomer::payAtCounter() {
  auto* counter = dynamic_cast<CDecoCheckOut*>(queuedAt());
  // The counter may have gone, lost its clerk or been caught by a rebuild during the walk, so all
  // of this is asked on arrival.
  if (!counter || !isWaitWorthwhile() || isStoreInstalling()) return gotoOut();
  setAction(CharAction::Idle);
  setDirection(counter->getDirection());
  // Payment ends in this callback and not in a state. Until then Update goes on checking that the
  // counter is staffed and the customer still in its line.
  counter->checkout(this, [this] { onCheckOut(); });
}

bool CCharCustomer::gotoCook() {
  for (const ShoppingItem& item : cart_) {
    const DataItem* licence = CLicenseMgr::getInstance().getItem(item.uid);
    if (!licence || licence->cookGroup == 0) continue;
    if (CDecoCook* station = findCook(static_cast<DecoType>(licence->cookGroup))) {
      // The first item for which a station is found decides. If its line refuses the customer,
      // later items are not tried. The item is kept in meal_ for the states of the meal.
      meal_ = item;
      return joinLine(*station);
    }
  }
  return false;
}

bool CCharCustomer::gotoEat() {
  const auto meal = std::ranges::find_if(cart_, [](const ShoppingItem& item) {
    const DataItem* licence = CLicenseMgr::getInstance().getItem(item.uid);
    // Goods of the kind "out" are no meal, and neither are goods without a licence.
    return licence && licence->kind != "out";
  });
  if (meal == cart_.end()) return false;
  meal_ = *meal;

  CDeco* place = findChair();
  if (!place) place = findEatTable();
  return place && joinLine(*place);
}

bool CCharCustomer::joinLine(CDeco& deco) {
  // The old line is left before the new one is joined, so a customer that moves from counter to
  // cook to chair does not hold two places.
  if (CDeco* previous = queuedAt()) previous->removeLiner(this);
  queuedAt_ = deco.shared<CDeco>();
  return deco.addLiner(this);
}

// Somebody who has queued always walks out, also when the counter has lost its clerk meanwhile.
void CCharCustomer::removeLiner() {
  if (CDeco* deco = queuedAt())
    deco->removeLiner(this);
  else if (!findCheckOut())
    vanish();
}

CLinerChar* CCharCustomer::currentLine() const {
  CDecoLiner* lines = queuedAt() ? queuedAt()->getLiner() : nullptr;
  return lines ? lines->lineOf(this) : nullptr;
}

bool CCharCustomer::isStoreInstalling() { return PellDecoMgr::getInstance().isInstalling; }

CDecoCheckOut* CCharCustomer::findCheckOut() {
  const auto& counters = decosOf(DecoType::CheckOut);
  // Takes the first staffed counter in the group's order, however long its line is.
  const auto staffed = std::ranges::find_if(counters, &CDeco::isAttachingClerk);
  return staffed == counters.end() ? nullptr : static_cast<CDecoCheckOut*>(*staffed);
}

CDecoCook* CCharCustomer::findCook(DecoType group) const {
  CDeco* best = nullptr;
  // The limit is the first bar to beat, so a wait that equals it is already too long. With a limit
  // of 30, waits of 40, 20 and 20 give the first 20, and a lone wait of 30 gives none.
  int shortest = DataSystem::getInstance().limitLinerOfCook;
  for (CDeco* station : decosOf(group)) {
    if (const int waiting = station->getLinerTime(this); waiting < shortest) {
      best = station;
      shortest = waiting;
    }
  }
  return dynamic_cast<CDecoCook*>(best);
}

CDeco* CCharCustomer::findChair() {
  // A chair counts only if it has a table, and findEatTable takes only tables without chairs, so a
  // table with chairs is used through its chairs.
  return findFree<CDecoChair>(DecoType::Chair, [](auto& chair) { return chair.getTable(); });
}

CDeco* CCharCustomer::findEatTable() {
  return findFree<CDecoEatTable>(DecoType::EatTable,
                                 [](auto& table) { return !table.isHavingChair(); });
}

CDeco* CCharCustomer::findDeco(DecoType group) {
  return CDecoMgr::getInstance().getDecoAtType(group);
}

CDecoDoor* CCharCustomer::findDoor() const {
  return CDecoMgr::getInstance().getDoorInWay(getBlockPoint());
}

}  // namespace pell
