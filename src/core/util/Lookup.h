// Finding a row in a table.
#pragma once

#include <algorithm>

namespace pell {

// The first row whose member equals the key, or none.
template <class Rows, class Key, class Member>
auto* findRow(Rows& rows, Member member, const Key& key) {
  const auto row = std::ranges::find(rows, key, member);
  return row != rows.end() ? &*row : nullptr;
}

}  // namespace pell
