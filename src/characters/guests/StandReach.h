// Which stands have goods for sale, and which of them a customer can get to.
#pragma once

#include <vector>

#include "world/Grid.h"

namespace pell {

class CDeco;
class CDecoDoor;

// The blocks of the door's region from which the stand's goods can be taken: the one in front of
// it or, for a stand that is open all round, any beside it.
std::vector<Block> servingSpots(const CDeco& stand, const CDecoDoor& door);
// From a block that no door leads to, every stand counts as reachable.
bool isReachableFrom(Block block, const CDeco& stand);

// Selling and stocked, also one that is still being built: what customers wish for.
std::vector<CDeco*> standsSelling();
// Selling and stocked, and built: what customers go to.
std::vector<CDeco*> standsOnSale();
std::vector<CDeco*> cGetDecosToHaveItem(unsigned uid);
std::vector<CDeco*> cGetDecosToCanBuyItem(Block from, unsigned uid);
bool cCanBuy(Block from);
bool cCanBuyItem(Block from, unsigned uid);
// False only when there are goods on sale and all are out of reach.
bool cCanFindWayToBuy(Block from);

// The goods that are on sale, each once, in a random order.
std::vector<unsigned> MakeCanBuyList();

}  // namespace pell
