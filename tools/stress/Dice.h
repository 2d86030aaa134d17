// The stress tests' own randomness. It leaves the game's alone, and a seed gives the same throws
// on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace pell::stress {

// Results depend on the order of the calls as well as on the seed: one more throw shifts all that
// follow.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : bits_(seed) {}

  // A plain remainder, since the standard distributions may differ between libraries. The limit
  // must not be zero.
  std::size_t below(std::size_t limit) { return bits_() % limit; }
  bool oneIn(std::size_t odds) { return below(odds) == 0; }
  double between(double low, double high) {
    constexpr std::size_t Steps = 1 << 24;
    return low + (high - low) * static_cast<double>(below(Steps)) / Steps;
  }

  template <class List>
  const auto& among(const List& list) {
    return *std::next(std::begin(list), below(std::size(list)));
  }
  template <class T>
  T among(std::initializer_list<T> list) {
    // By value, as the list's array dies with the caller's expression.
    return list.begin()[below(list.size())];
  }
  template <class List, class Weight>
  const auto& weighted(const List& list, Weight weightOf) {
    double total = 0;
    for (const auto& item : list) total += weightOf(item);
    double ticket = between(0, total);
    for (const auto& item : list) {
      // With weights 60, 7 and 4, a ticket of 65 drops to 5, then to -2, which picks the second.
      if ((ticket -= weightOf(item)) < 0) return item;
    }
    return *std::begin(list);
  }

 private:
  std::mt19937_64 bits_;
};

}  // namespace pell::stress
