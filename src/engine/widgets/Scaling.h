// Drawing a node larger or smaller than it is, without moving the box that fingers hit.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The parent's state, changed so that a child is drawn scaled about `pivot` and moved by `shift`.
inline DrawState scaledAbout(DrawState parentState, Point pivot, float factor, Point shift = {}) {
  const Transform scaling{{factor, 0}, {0, factor}, pivot * (1 - factor) + shift};
  parentState.transform = parentState.transform * scaling;
  return parentState;
}

}  // namespace engine
