// Turns the nodes of a layout file into nodes of the scene.
#pragma once

#include "engine/layout/LayoutData.h"

namespace engine {

// Builds the tree under `root`, and answers its nodes in the order of `data.nodes`.
std::vector<NodePtr> buildNodes(const LayoutData& data, Node& root);

}  // namespace engine
