// Look-ups in the lists of table rows and player records.
#pragma once

#include <cstddef>

#include "core/util/Lookup.h"

namespace pell {

// The first record whose table row has that UID, or none.
template <class Records>
auto findRecord(Records& records, unsigned uid) {
  return findRow(
      records, [](const auto& record) { return record.info->UID; }, uid);
}

// An entry of a table's list. One that the table lacks reads as zero or empty.
template <class List>
typename List::value_type entryOr0(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return list[index];
}

}  // namespace pell
