// The base of the things a layout is made of: a box, anchored at its centre, that can be disabled
// and can report the touches on it.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
 public:
  explicit Widget(Size size = {});

  // A widget takes no touches while it or a widget above it is disabled.
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  // Makes the widget take touches. Ended means lifted inside it; lifted outside is Cancelled.
  void setTouchListener(std::function<void(Widget&, TouchPhase)> listener);
  void setTapListener(std::function<void()> listener);

  // Whether the finger that the widget holds is inside it.
  bool pressed() const { return pressed_; }
  bool onTouch(const Touch& touch) override;
  // A widget that swallows touches also keeps the wheel from whatever it covers.
  bool onWheel(Point scenePoint, float notchesUp) override;

 protected:
  // Whether the widget may be used and a finger at this scene point is on it.
  bool reachable(Point scenePoint) const;
  virtual void report(TouchPhase phase);
  void onLeaveScene() override;

 private:
  bool enabled_ = true;
  bool pressed_ = false;
  std::optional<int> finger_;
  std::function<void(Widget&, TouchPhase)> touchListener_;
  std::function<void()> tapListener_;
};

}  // namespace engine
