// The "kills" case: the game is killed in the middle of a frame's saving, perhaps on a full disk,
// and the next start must bring back what the player had within the last seconds.
#pragma once

#include "stress/Players.h"

namespace pell::stress {

void killAndRestart(Case& current, const Players& players);

}  // namespace pell::stress
