// Rendering to a texture.
#pragma once

#include "engine/graphics/Canvas.h"

namespace engine {

// A picture, upright, of what `draw` puts between (0, 0) and `size` on a clear canvas. `draw` is
// kept and runs when the pixels are first needed, so it must own what it draws.
PicturePtr renderToPicture(Size size, std::function<void(Canvas&)> draw);

}  // namespace engine
