// The point of a career at which the game is measured.
#pragma once

#include "drive/Career.h"

namespace bench {

// Lets time pass with the stands kept full, so that the customers keep buying.
inline void trade(pell::Driver& game, int seconds) {
  for (int second = 0; second < seconds; ++second) {
    pell::restockStands();
    game.wait(1);
  }
}

inline void openLastStore(pell::Driver& game) {
  constexpr int SecondsToFill = 60;
  pell::resumeCareer(game, {.theme = 12, .questsLeft = 0, .gold = 1e30, .gems = 1e12});
  trade(game, SecondsToFill);
}

}  // namespace bench
