// The loading of the whole game, cut into steps of one frame each.
#pragma once

namespace pell {

// This one switches to the play screen.
inline constexpr int LastLoaderStep = 30;

void runLoaderStep(int step);

}  // namespace pell
