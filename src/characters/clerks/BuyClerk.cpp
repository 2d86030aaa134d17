/*
 * Keeps the owned parts free of duplicates and adds up the points of the worn ones afresh at each
 * change of wear.
 */
#include "characters/clerks/BuyClerk.h"

#include "characters/CCharMgr.h"
#include "core/util/Lookup.h"

namespace pell {

void BuyClerk::addParts(unsigned pid) {
  if (!IsHave(pid)) owned_.push_back(pid);
}

bool BuyClerk::IsHave(unsigned pid) const { return contains(owned_, pid); }

void BuyClerk::setWear(int slot, unsigned pid) {
  worn_[slot] = pid;
  initPoint();
}

void BuyClerk::initPoint() {
  point_ = 0;
  // Pid 0 and pids without data add nothing: 3, 5 and an empty slot give 8.
  for (const auto& [slot, pid] : worn_)
    if (const DataParts* part = CCharMgr::getInstance().getParts(pid); part && pid != 0)
      point_ += part->point;
}

}  // namespace pell
