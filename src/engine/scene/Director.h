// Runs the current scene: steps its actions, timers and updates, hands it input, and draws it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Director {
 public:
  // Updates with this priority run before every other.
  static constexpr int SystemPriority = -1'000'000;

  explicit Director(Size frame);

  // Scales the design area until it covers the frame with no border; what sticks out is cut off
  // evenly on both sides. Scene space is in design units.
  void setDesignSize(Size design);
  Size designSize() const;
  Size frameSize() const;
  Rect visibleArea() const;

  float frameInterval() const;
  void setFrameInterval(float seconds);

  // The first scene runs at once; a later one takes over when the current frame ends.
  void present(std::shared_ptr<Scene> scene);
  Scene* scene() const;

  // Has `update` called in each frame for as long as the returned token is held.
  [[nodiscard]] std::shared_ptr<void> everyFrame(int priority, std::function<void(float)> update);
  // Runs at the start of the next frame. Any thread may call it.
  void post(std::function<void()> callback);

  // In the background no frames run; the first one after it has a time step of zero.
  void setAnimating(bool animating);
  bool animating() const;
  // Asks the host to end the application.
  void quit();
  bool quitting() const;

  // For the host: one frame's actions, updates and timers, then its picture.
  void step(float seconds);
  void draw(Canvas& canvas);

  // For the host: input, in scene space.
  void touch(int finger, TouchPhase phase, Point position);
  void wheel(Point position, float notchesUp);
  void releaseKey(Key key);
  void typeText(std::string_view utf8);

  // The fingers that are down, in the order they came.
  std::vector<Touch> touches() const;
  // Gives a finger to `thief` alone; whoever else held it gets a Cancelled.
  void stealTouch(int finger, Node& thief);
};

Director& director();

}  // namespace engine
