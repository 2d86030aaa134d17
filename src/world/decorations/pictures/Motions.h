// The small endless motions that decorations and their balloons share.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace pell {

// Rests at `home`, hops up by `height` and settles again.
engine::Action hop(engine::Point home, float height);
engine::Action shake(engine::Point home);
// For rays behind a prize, and for something that is loading.
engine::Action slowTurn();
engine::Action fastTurn();

// Adds or removes `circle`, a ring that spins flat on the ground while `owner`'s pictures load.
void showLoadingCircle(engine::Node& owner, engine::NodePtr& circle, bool show);

}  // namespace pell
