// The players whose games the cases start from: early, middle and late, poor and rich.
#pragma once

#include <vector>

#include "drive/Career.h"
#include "stress/Folder.h"
#include "stress/Round.h"

namespace pell::stress {

struct Player {
  Career career;
  Folder home;
};
using Players = std::vector<Player>;

// Plays each of them into being, in `scratch`. The first has never started the game.
Players gatherPlayers(const std::filesystem::path& scratch);

// Gives the case that home, on a device and at a time of the dice's choosing.
engine::RuntimeOptions moveIn(Case& current, const Folder& home);

}  // namespace pell::stress
