// Weighted draws, in which choice k holds `weights[k]` consecutive tickets.
#pragma once

#include <algorithm>
#include <optional>
#include <span>

namespace pell {

inline long ticketCount(std::span<const int> weights) {
  long count = 0;
  for (int weight : weights) count += std::max(weight, 0);
  return count;
}

// The choice that holds the ticket; none beyond the last one.
inline std::optional<int> ticketHolder(std::span<const int> weights, long ticket) {
  for (int choice = 0; choice < std::ssize(weights); ++choice) {
    ticket -= std::max(weights[choice], 0);
    if (ticket < 0) return choice;
  }
  return std::nullopt;
}

}  // namespace pell
