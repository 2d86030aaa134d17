// The invisible button that a dimmed popup spreads under its layout, so that no finger reaches the
// store below. A popup that names its handler binds it here.
#pragma once

#include "engine/widgets/Button.h"

namespace pell {

// None when the layout was loaded without a dim.
inline engine::Button* screenCoverOf(engine::Node& layout) {
  for (const engine::NodePtr& node : layout.children()) {
    if (node->z() >= 0) continue;
    if (auto* cover = dynamic_cast<engine::Button*>(node.get())) return cover;
  }
  return nullptr;
}

}  // namespace pell
