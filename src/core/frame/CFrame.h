// One whole screen of the game: the loader or the play screen.
#pragma once

#include "engine/scene/Layer.h"

namespace pell {

class CFrame : public engine::Layer {
 public:
  // Builds the screen. It runs once the frame is in its scene and is the current frame.
  virtual bool init() {
    setKeysEnabled(true);
    return true;
  }
  // The frame is about to be replaced.
  virtual void clear() { setKeysEnabled(false); }
};

}  // namespace pell
