// Plays at random. Mostly it taps the buttons that a finger can reach, the least tried first, which
// takes it deep; it also drags, backs out, leaves, moves the clock and makes the activity awkward.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "stress/Dice.h"

namespace pell::stress {

class Monkey {
 public:
  // It is keen on the buttons named in `favourites`.
  Monkey(Driver& game, Dice& dice, std::vector<std::string> favourites = {});

  // Does one thing, and pauses for a moment or for none.
  void move();
  // Backs out and taps until the tabs can be reached. Throws when they can't.
  void findTheWayOut();

  std::size_t buttonsTried() const { return tries_.size(); }

 private:
  engine::Point anywhere();
  engine::Point aButton();

  void tapButton();
  void hammerButton();
  void pressTwoButtons();
  void tapAnywhere();
  void drag();
  void turnWheel();
  void pressBack();
  void leaveAWhile();
  void moveClock();
  void changeManner();
  void answerOutOfTurn();
  void lookOn();

  Driver& game_;
  Dice& dice_;
  std::vector<std::string> favourites_;
  std::map<std::string, int> tries_;
};

}  // namespace pell::stress
