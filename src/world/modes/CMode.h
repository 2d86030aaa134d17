// A way of using the world: a layer above the ground that takes the touches meant for it.
#pragma once

#include "engine/scene/Layer.h"
#include "world/touch/CTouch.h"

namespace pell {

class CMode : public engine::Layer {
 public:
  virtual void start();
  virtual void clear();

  // Gathers the fingers on the world and hands them to the four handlers below.
  bool onTouch(const engine::Touch& touch) override;
  virtual void onTouchesBegan(Touches) {}
  virtual void onTouchesMoved(Touches) {}
  virtual void onTouchesEnded(Touches) {}
  virtual void onTouchesCancelled(Touches) {}

  virtual void onTouchesBegan(TouchSet) {}
  virtual void onTouchesMoved(TouchSet) {}
  virtual void onTouchesEnded(TouchSet) {}
  virtual void onTouchesCancelled(TouchSet) {}

 private:
  std::vector<engine::Touch> fingers_;  // in the order they came down
};

}  // namespace pell
