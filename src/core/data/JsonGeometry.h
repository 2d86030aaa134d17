// Geometry as the tables write it.
#pragma once

#include "core/util/JsonView.h"
#include "engine/base/Geometry.h"

namespace pell {

// [x, y, width, height]
inline engine::Rect rectOf(JsonView json) {
  return {json[0].asFloat(), json[1].asFloat(), json[2].asFloat(), json[3].asFloat()};
}

}  // namespace pell
