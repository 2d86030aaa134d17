/*
 * Narrows the goods stands step by step: those that sell and hold goods, then the built ones, then
 * those with a given item, then those with a spot that can be reached from a block. Each query
 * asks the decoration manager again, so nothing is cached between calls. The yes-or-no questions
 * start from the wider list, so they also count a stand that is still being built, which the lists
 * of stands to walk to leave out.
 */
#include "characters/guests/StandReach.h"

#include <algorithm>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"

namespace pell {

std::vector<Block> servingSpots(const CDeco& stand, const CDecoDoor& door) {
  std::vector<Block> spots{stand.getFrontPoint()};
  // An open stand drops its front point and offers its four direct neighbours instead; the
  // diagonal ones do not count.
  if (stand.getData()->unfront) {
    const auto [x, y] = stand.getBlockPoint();
    spots = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
  }
  // An empty result therefore means that the stand cannot be served from this door's region.
  std::erase_if(spots, [&door](Block spot) { return !door.isWayPoint(spot); });
  return spots;
}

bool isReachableFrom(Block block, const CDeco& stand) {
  const CDecoDoor* door = CDecoMgr::getInstance().getDoorInWay(block);
  return !door || !servingSpots(stand, *door).empty();
}

std::vector<CDeco*> standsSelling() {
  auto stands = CDecoMgr::getInstance().getGroup(DecoType::GoodsStand);
  std::erase_if(stands,
                [](const CDeco* stand) { return !stand->isSelling() || !stand->haveItem(); });
  return stands;
}

std::vector<CDeco*> standsOnSale() {
  auto stands = standsSelling();
  std::erase_if(stands, [](const CDeco* stand) { return !stand->isBuildComplete(); });
  return stands;
}

std::vector<CDeco*> cGetDecosToHaveItem(unsigned uid) {
  auto stands = standsOnSale();
  std::erase_if(stands, [uid](const CDeco* stand) { return !stand->haveItem(uid); });
  return stands;
}

std::vector<CDeco*> cGetDecosToCanBuyItem(Block from, unsigned uid) {
  auto stands = cGetDecosToHaveItem(uid);
  std::erase_if(stands, [from](const CDeco* stand) { return !isReachableFrom(from, *stand); });
  return stands;
}

bool cCanBuy(Block from) {
  return std::ranges::any_of(standsSelling(),
                             [from](const CDeco* stand) { return isReachableFrom(from, *stand); });
}

bool cCanBuyItem(Block from, unsigned uid) {
  return std::ranges::any_of(standsSelling(), [from, uid](const CDeco* stand) {
    return stand->haveItem(uid) && isReachableFrom(from, *stand);
  });
}

// Having no stands must be tested first, because cCanBuy answers false for an empty list as well.
bool cCanFindWayToBuy(Block from) { return standsSelling().empty() || cCanBuy(from); }

std::vector<unsigned> MakeCanBuyList() {
  std::vector<unsigned> uids;
  for (const CDeco* stand : standsSelling())
    if (!contains(uids, stand->getItemUID())) uids.push_back(stand->getItemUID());
  // Swaps each entry with one at 0 to i; the + 1 lets it stay where it is.
  for (int i = 1; i < std::ssize(uids); ++i) std::swap(uids[i], uids[randomBelow(i + 1)]);
  return uids;
}

}  // namespace pell
