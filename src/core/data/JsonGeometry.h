// Geometry as the tables write it.
#pragma once

#include "core/util/JsonView.h"
#include "engine/base/Geometry.h"

namespace pell {

inline engine::Point pointOf(JsonView x, JsonView y) { return {x.asFloat(), y.asFloat()}; }
// [x, y]
inline engine::Point pointOf(JsonView json) { return pointOf(json[0], json[1]); }

// [x, y, width, height]
inline engine::Rect rectOf(JsonView json) {
  return {json[0].asFloat(), json[1].asFloat(), json[2].asFloat(), json[3].asFloat()};
}

}  // namespace pell
