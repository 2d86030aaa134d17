// Moments kept in the key-value store, as unsigned 32-bit unix seconds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"

namespace pell {

inline int storableNow() { return static_cast<int>(engine::wallClock().seconds()); }

inline void storeNow(std::string_view key) { engine::preferences().setInteger(key, storableNow()); }

// Zero when the clock has been set back since.
inline std::int64_t secondsSince(std::string_view key, int fallback) {
  const std::int64_t then =
      static_cast<std::uint32_t>(engine::preferences().integer(key, fallback));
  return std::max<std::int64_t>(static_cast<std::uint32_t>(storableNow()) - then, 0);
}

}  // namespace pell
