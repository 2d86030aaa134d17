#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  placeByCorner();
  setAnchor({0.5f, 0.5f});
  setSize(director().designSize());
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().designSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
  setSize(size);
  setTint(color);
  setOpacity(color.a);
  // A black dimmer must not blacken what is put on it.
  setCascading(false);
}

void ColorLayer::paint(Canvas& canvas, const DrawState& state) {
  const auto [width, height] = size();
  const Point corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  canvas.fill(corners, state);
}

}  // namespace engine
