// What each look of a decoration's balloon is made of. Places are entries of ui.json.
#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Label.h"
#include "world/decorations/DecoStates.h"

namespace pell {

struct BalloonRecipe {
  enum class Motion { Still, Hop, HopOutOfStep, FrontHop, IconSpin };
  struct Placed {
    std::string_view picture;
    std::string_view at;
  };
  struct Bar {
    std::string_view picture;
    std::string_view border;
    std::string_view at;
    bool ring = false;
  };

  std::string_view background;
  bool touchable = true;
  Bar bar;
  bool clock = false;
  Placed icon;
  Placed front;
  std::optional<int> raysZ;  // turning rays, at the place of the front picture
  Motion motion = Motion::Still;
};

// None for a look that hides the balloon.
std::optional<BalloonRecipe> recipeOf(BalloonLook look);

// The time is written across the progress bar.
engine::TextStyle balloonTimeStyle();

}  // namespace pell
