/*
 * Moves the street's figures through queued AI states: Init queues the first, and onEndAi chooses
 * what follows until the figure vanishes. The wanderer tours, then walks out; the passer-by has a
 * single state. The wanderer also works out its own depth among the outside objects.
 */
#include "characters/street/StreetFigures.h"

#include <algorithm>
#include <utility>

#include "characters/LocalSpace.h"
#include "characters/ai/CAiStreet.h"
#include "characters/ai/CAiTour.h"
#include "world/decorations/CDeco.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

constexpr float StrollSeconds = 30;

// Row plus column, so blocks on the same diagonal get the same number.
int diagonalOf(int block) { return block / OutsideGrid::Side + block % OutsideGrid::Side; }

// Compares the diagonals through their middles; on the same one, the later block is in front.
bool isInFront(const CDeco& object, int strollerBlock) {
  // A 2 by 2 object on diagonal 10 has its middle at 12. A stroller on diagonal 10 counts as 11
  // and is behind it; on diagonal 11 both are 12, and the block numbers decide.
  const Block size = object.getCollision();
  return std::pair(diagonalOf(strollerBlock) + 1, strollerBlock) <
         std::pair(diagonalOf(object.getBlock()) + (size.x + size.y) / 2, object.getBlock());
}

}  // namespace

void CCharGuestByOutSide::Init() {
  // Must come before sort, which reads the block.
  setBlockPoint(randomSidewalkEnd());
  sort();
  gotoTour(StrollSeconds);
}

void CCharGuestByOutSide::onEndAi(CAi& state) {
  if (state.is(AiName::TourByOutSide)) gotoOut();
  if (state.is(AiName::OutByOutSide)) vanish();
}

void CCharGuestByOutSide::gotoOut() {
  removeOverHeadEffect();
  queueAi<CAiOutByOutSide>();
}

void CCharGuestByOutSide::gotoTour(float seconds) { queueAi<CAiTourByOutSide>(seconds); }

int CCharGuestByOutSide::getBlock() const {
  return OutsideGrid::contains(getBlockPoint()) ? OutsideGrid::indexOf(getBlockPoint()) : -1;
}

void CCharGuestByOutSide::setBlockPoint(Block block) { setLocalPoint(Local::centreOf(block)); }

void CCharGuestByOutSide::sort() {
  if (!OutsideGrid::contains(getBlockPoint())) return;
  const auto& objects = CGroundMgr::getInstance().getOutSideSortList();
  // Takes the first match, so the result depends on the list running from back to front.
  const auto front = std::ranges::find_if(
      objects, [block = getBlock()](const CDeco* object) { return isInFront(*object, block); });
  setZ(front == objects.end() ? Depth::FieldEdge : (*front)->z() - 1);
}

void CCharPassByCustomer::Init() { queueAi<CAiPasserby>(); }

void CCharPassByCustomer::onEndAi(CAi& state) {
  if (state.is(AiName::Passerby)) vanish();
}

}  // namespace pell
