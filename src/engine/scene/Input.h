// What fingers and keys tell the nodes.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. Its points are in scene space.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position;
  Point previous;
  Point start;
};

// What a node does with a finger that it claims.
enum class TouchMode {
  Off,      // it is never asked
  Swallow,  // nodes below are not asked
  Share,    // nodes below are asked too
};

enum class Key { Back, Enter, Backspace, Other };

}  // namespace engine
