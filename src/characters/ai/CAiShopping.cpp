/*
 * Looks for a reachable stand by running one path search per candidate, then walks up to the
 * stand. Each update advances the current search by one step; once that search has no way left,
 * tryNextStand draws another candidate and restarts it.
 */
#include "characters/ai/CAiShopping.h"

#include "characters/CChar.h"
#include "characters/guests/StandReach.h"
#include "core/util/Numbers.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"

namespace pell {
namespace {

constexpr int ExpansionsToNotice = 6;

}  // namespace

void CAiFindStand::setCandidates(const std::vector<CDeco*>& stands) {
  for (CDeco* stand : stands) candidates_.push_back(stand->shared<CDeco>());
}

void CAiFindStand::Update(float) {
  if (!search_.isWay() && !tryNextStand()) return fail();
  if (search_.stepByFind()) End();
}

// The store may have changed since the candidates were gathered: one that is gone, or has no side
// left to stand at, is skipped.
bool CAiFindStand::tryNextStand() {
  const Block here = owner().getBlockPoint();
  const CDecoDoor* door = CDecoMgr::getInstance().getDoorInWay(here);
  while (door && !candidates_.empty()) {
    const auto chosen =
        candidates_.begin() + static_cast<long>(chooseCandidate(candidates_.size()));
    stand_ = *chosen;
    candidates_.erase(chosen);

    const auto stand = stand_.lock();
    const auto spots = stand ? servingSpots(*stand, *door) : std::vector<Block>{};
    if (spots.empty()) continue;
    // A stand with `unfront` set is approached at a random one of its spots, any other at the
    // first.
    search_.Set(here, stand->getData()->unfront ? randomOf(spots) : spots.front());
    return true;
  }
  return false;
}

void CAiFindItem::Init() {
  setCandidates(cGetDecosToCanBuyItem(owner().getBlockPoint(), goodsUid_));
}

void CAiFindItem::Update(float step) {
  CAiFindStand::Update(step);
  // The count runs on across stands and is not reset for a new one. A stand reached in the sixth
  // update still counts, because isFinished() is tested first.
  if (!isFinished() && ++expansions_ == ExpansionsToNotice) fail();
}

size_t CAiFindItem::chooseCandidate(size_t count) const {
  return static_cast<size_t>(randomBelow(static_cast<long>(count)));
}

CAiMoveAtDeco::CAiMoveAtDeco(CDeco& stand)
    : CAiMove(AiName::MoveAtDeco), stand_(stand.shared<CDeco>()) {
  setEndPoint(stand.getFrontPoint());
}

void CAiMoveAtDeco::Init() {
  const auto stand = stand_.lock();
  const CDecoDoor* door = CDecoMgr::getInstance().getDoorInWay(owner().getBlockPoint());
  // If the front lies outside the region of the owner's door, the first serving spot replaces it.
  // Without such a spot the front stays the goal, and the search decides.
  if (stand && door && !door->isWayPoint(getEndPoint())) {
    if (const auto spots = servingSpots(*stand, *door); !spots.empty()) setEndPoint(spots.front());
  }
  CAiMove::Init();
}

}  // namespace pell
