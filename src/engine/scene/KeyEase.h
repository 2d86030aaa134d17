// How a keyed animation, of a layout or of a skeleton, moves into a key.
#pragma once

#include <string_view>

namespace engine {

enum class KeyEase { Linear, Step, In, Out, InOut, BackIn, BackOut, Bounce, Elastic };

// As the content spells them, in the same order.
inline constexpr std::string_view KeyEaseNames[] = {
    "linear", "step", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic"};

// The progress after the fraction `t` of the way.
float eased(KeyEase kind, float t);

}  // namespace engine
