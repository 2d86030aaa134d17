// Finding the player's record of a table row.
#pragma once

#include "core/util/Lookup.h"

namespace pell {

// The first record whose table row has that UID, or none.
template <class Records>
auto findRecord(Records& records, unsigned uid) {
  return findRow(
      records, [](const auto& record) { return record.info->UID; }, uid);
}

}  // namespace pell
