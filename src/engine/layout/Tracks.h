// Posing a node by the keys of a layout's track.
#pragma once

#include "engine/layout/LayoutData.h"

namespace engine {

// The first key holds before it and the last one after it. `resting` is the node as it was
// written, and `restingPosition` where that put it.
void applyTrack(const LayoutTrack& track, float frame, const LayoutNode& resting,
                Point restingPosition, Node& node);

}  // namespace engine
