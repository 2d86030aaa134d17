// Lets an artist look at pictures without starting the game.
#pragma once

#include "bake/Plan.h"

namespace bake {

// A PNG of the pictures whose names match the shell pattern, side by side, each on its box.
std::string previewPng(Plan& plan, const std::string& pattern);

}  // namespace bake
