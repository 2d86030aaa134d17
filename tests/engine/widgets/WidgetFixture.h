// A running scene, a finger to move over it, and plain pictures to look at.
#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/Offscreen.h"
#include "support/TestRuntime.h"

namespace engine {

class WidgetFixture : public testing::Test {
 protected:
  template <class T>
  std::shared_ptr<T> show(std::shared_ptr<T> node, Point position) {
    node->setPosition(position);
    return runtime.scene().add(node);
  }

  void finger(TouchPhase phase, Point position, int number = 0) {
    director().touch(number, phase, position);
    runtime.step();
  }

  // Moves the finger in even steps, one a frame, and leaves it down.
  void drag(Point from, Point to, int frames = 10) {
    finger(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
      finger(TouchPhase::Moved, from + (to - from) * (float(frame) / frames));
    }
  }

  static void definePicture(std::string name, Size size, Color color, Insets slices = {}) {
    Picture picture = *renderToPicture(size, [=](Canvas& canvas) {
      const Point corners[] = {
          {0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
      canvas.fill(corners, {{}, color});
    });
    picture.slices = slices;
    pictures().add(std::move(name), std::make_shared<Picture>(picture));
  }

  support::TestRuntime runtime{support::TestRuntime::Data::Baked};
};

}  // namespace engine
