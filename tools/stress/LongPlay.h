// The "monkey" case: one long sitting, in which nothing may break, get stuck or keep growing.
#pragma once

#include "stress/Players.h"

namespace pell::stress {

void playLong(Case& current, const Players& players, int minutes);

}  // namespace pell::stress
