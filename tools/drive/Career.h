// Short cuts into the middle of a game, for tests, pictures and benchmarks.
#pragma once

#include <optional>

#include "drive/Driver.h"

namespace pell {

struct Career {
  unsigned theme = 1;
  std::optional<int> questsLeft;  // in that theme; all of them unless given
  double gold = 0;
  double gems = 0;
  double stones = 0;
  int cash = 0;
  int rebirthLevel = 1;
};

// Finishes loading and taps the intro away.
void beginPlaying(Driver& game);

// Rewrites the saves of a running game as those of a player who has got that far and reopens it,
// past the intro. Such a player has seen the guides, has opened a store for each theme, and owns
// the products and the staff of the themes so far.
void resumeCareer(Driver& game, const Career& career);

// Fills every stand that has a product to show.
void restockStands();

}  // namespace pell
