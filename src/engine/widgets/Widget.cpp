/*
 * Follows one finger from its landing to its lifting and reports it to the listeners. Began claims
 * the finger; every phase of it then goes first to the nearest scroll view above, which may take
 * it over, and only after that sets the pressed state and is reported. Leaving the scene forgets
 * the finger without a report.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

ScrollView* scrollViewAround(const Node& node) {
  for (Node* above = node.parent(); above; above = above->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
  }
  return nullptr;
}

// Walks from the widget itself up to the root, so one hidden node or disabled widget on the way
// rules out all below it.
bool usable(const Widget& widget) {
  for (const Node* node = &widget; node; node = node->parent()) {
    const auto* above = dynamic_cast<const Widget*>(node);
    if (!node->visible() || (above && !above->enabled())) return false;
  }
  return true;
}

}  // namespace

Widget::Widget(Size size) {
  setAnchor({0.5f, 0.5f});
  Node::setSize(size);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) pressed_ = false;
}

void Widget::setTouchListener(std::function<void(Widget&, TouchPhase)> listener) {
  touchListener_ = std::move(listener);
  setTouchMode(TouchMode::Swallow);
}

void Widget::setTapListener(std::function<void()> listener) {
  tapListener_ = std::move(listener);
  setTouchMode(TouchMode::Swallow);
}

bool Widget::reachable(Point scenePoint) const { return hit(scenePoint) && usable(*this); }

bool Widget::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!reachable(touch.position)) return false;
    if (!finger_) finger_ = touch.finger;
  }
  if (finger_ != touch.finger) return true;  // a second finger is swallowed and ignored

  // A view that takes the finger away has cancelled it here by the time it answers.
  ScrollView* view = scrollViewAround(*this);
  if (view && view->intercept(touch)) {
    finger_.reset();
    return false;
  }

  // Asked again at each phase: a finger that slid off, or a widget disabled meanwhile, turns a
  // lift into Cancelled, and so no tap is reported.
  const bool inside = reachable(touch.position);
  const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  pressed_ = inside && !lifted;
  if (lifted) finger_.reset();
  report(lifted && !inside ? TouchPhase::Cancelled : touch.phase);
  return true;
}

bool Widget::onWheel(Point scenePoint, float /*notchesUp*/) {
  // Inside a scroll view the wheel is let through, so that the view can have it.
  return touchMode() == TouchMode::Swallow && reachable(scenePoint) && !scrollViewAround(*this);
}

// Listeners are copied before the call because one may replace itself.
void Widget::report(TouchPhase phase) {
  if (const auto listener = touchListener_) listener(*this, phase);
  if (phase != TouchPhase::Ended) return;
  if (const auto listener = tapListener_) listener();
}

void Widget::onLeaveScene() {
  finger_.reset();
  pressed_ = false;
}

}  // namespace engine
