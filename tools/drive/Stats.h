// What is alive in the running game, and what it asked for in vain.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace pell {

struct Stats {
  struct Character {
    int type = 0;
    std::string state;       // the name of its AI state
    engine::Point position;  // of its feet, from the bottom left of the visible area
  };

  static Stats gather();

  int nodes = 0;
  std::vector<Character> characters;
  std::vector<std::string> missing;
};

}  // namespace pell
