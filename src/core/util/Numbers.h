// Conversions that cannot overflow, and the game's random draws.
#pragma once

#include <cstdlib>
#include <limits>
#include <type_traits>

namespace pell {

// Truncates toward zero, stops at the ends of the type's range, and takes NaN for 0.
template <class Whole = int>
constexpr Whole saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Whole>(value);
}

// The number behind an enumerator.
template <class Enum>
constexpr auto underlying(Enum value) {
  return static_cast<std::underlying_type_t<Enum>>(value);
}

// One draw of the shared generator, from 0 to limit - 1. A limit below 1 gives 0.
inline int randomBelow(long limit) {
  const long draw = lrand48();
  return limit > 0 ? static_cast<int>(draw % limit) : 0;
}
inline bool drawsOdd() { return randomBelow(2) == 1; }
// The list must not be empty.
template <class List>
typename List::value_type randomOf(const List& list) {
  return list[randomBelow(static_cast<long>(list.size()))];
}

}  // namespace pell
