// Plays a score into samples.
#pragma once

#include <array>

#include "bake/sounds/Score.h"

namespace bake {

inline constexpr int SampleRate = 44100;

using Stereo = std::array<std::vector<float>, 2>;  // left and right, from -1 to 1

Stereo synthesise(const Score& score);

}  // namespace bake
