// The game clock with its fraction, for timing a round of selling or a quest.
#pragma once

#include "core/CGameShare.h"

namespace pell {

inline double gameSeconds() {
  const auto& share = CGameShare::getInstance();
  return static_cast<double>(share.clock) + share.microseconds / 1e6;
}

}  // namespace pell
