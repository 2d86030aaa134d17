// What a player can see of the running scene. Points and boxes are in design units from the bottom
// left of the visible area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace pell::screen {

// The named nodes that are shown and at least partly in view, in drawing order.
std::vector<engine::Node*> namedNodes();
// Those of one name, top of the screen first, then from the left.
std::vector<engine::Node*> nodesNamed(std::string_view name);

engine::Rect boxOf(const engine::Node& node);
// "" for a node that isn't a text.
std::string textOf(const engine::Node& node);
// False when it or a node above it is disabled.
bool isEnabled(const engine::Node& node);
// Whether its centre is on the screen and not cut off by a clipping ancestor.
bool isCentreInView(const engine::Node& node);

}  // namespace pell::screen
