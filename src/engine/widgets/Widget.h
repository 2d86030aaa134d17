// The base of the things a layout is made of: a box, anchored at its centre, that can be disabled
// and can report the touches on it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
 public:
  explicit Widget(Size size = {});

  bool enabled() const;
  virtual void setEnabled(bool enabled);

  // Makes the widget take touches. Ended means lifted inside it; lifted outside is Cancelled.
  void setTouchListener(std::function<void(Widget&, TouchPhase)> listener);
  void setTapListener(std::function<void()> listener);
};

}  // namespace engine
