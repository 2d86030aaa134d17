// Plays the real game as an attentive player who never pays or watches a video would: it does the
// most pressing errand, again and again, takes breaks, and is reborn when that pays.
#pragma once

#include <functional>
#include <limits>

#include "autoplay/Errands.h"

namespace pell::autoplay {

struct Habits {
  int mostRebirths = std::numeric_limits<int>::max();
  // Called between errands.
  std::function<void(const Logbook&)> onTurn;
};

class Player {
 public:
  // Takes over a game that has finished loading.
  Player(Driver& game, std::ostream& report, Habits habits = {});

  // These throw std::runtime_error when the player is stuck or the game misses some content.
  void finishTheme(unsigned theme);
  // Is reborn, and plays on until the new store sells.
  void startOver();

  Logbook& log() { return log_; }
  int touches() const { return hands_.touches(); }

 private:
  void playUntil(const std::function<bool()>& done);
  bool runErrand();
  bool wantsRebirth() const;
  void takeBreakIfDue();

  Driver& game_;
  Habits habits_;
  Hands hands_;
  Logbook log_;
  Chores chores_;
  Spending spending_;
  bool startingOver_ = false;
  std::size_t breaks_ = 0;
  double sittingBeganAt_ = 0;
};

}  // namespace pell::autoplay
