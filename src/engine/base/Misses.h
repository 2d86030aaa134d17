// The record of everything that was asked for and isn't there: pictures, layouts, animations,
// sounds, texts, glyphs. A miss draws or plays nothing; the driver's `stats` lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void recordMiss(std::string_view kind, std::string_view name);
// Each "kind:name" once, in the order first missed.
const std::vector<std::string>& misses();
void forgetMisses();

}  // namespace engine
