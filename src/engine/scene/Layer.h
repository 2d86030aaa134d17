// Nodes the size of the design area that are placed by their corner whatever their anchor.
// The anchor starts at the centre, so that is what a layer turns and scales about.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  Layer();
};

// A box of one colour; the colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color);
  ColorLayer(Color color, Size size);

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;
};

// The root of what is on screen.
class Scene : public Layer {};

}  // namespace engine
