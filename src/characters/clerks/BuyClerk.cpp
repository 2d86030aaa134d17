#include "characters/clerks/BuyClerk.h"

#include <algorithm>

#include "characters/CCharMgr.h"

namespace pell {

void BuyClerk::addParts(unsigned pid) {
  if (!IsHave(pid)) owned_.push_back(pid);
}

bool BuyClerk::IsHave(unsigned pid) const { return std::ranges::count(owned_, pid) > 0; }

void BuyClerk::setWear(int slot, unsigned pid) {
  worn_[slot] = pid;
  initPoint();
}

void BuyClerk::initPoint() {
  point_ = 0;
  for (const auto& [slot, pid] : worn_)
    if (const DataParts* part = CCharMgr::getInstance().getParts(pid); part && pid != 0)
      point_ += part->point;
}

}  // namespace pell
