/*
 * Decides which nodes hear of fingers, the wheel and keys. Listeners are collected from the top
 * down; `begin` offers them a new finger and records those that claim it as holders, and `follow`,
 * `cancel` and `steal` deal with the holders alone. A listener may change the tree or the list of
 * fingers while it is being told, so the code walks over copies, locks each node for its call, and
 * checks again before the next.
 */
#include "engine/scene/InputRouter.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

enum class Listeners { OfTouches, OfKeys };

// Children with a z of 0 or more come before their parent, the last one first, and those below 0
// after it. This relies on `children` being sorted by z, as the first loop stops at the first
// negative one.
void collectTopDown(Node& node, Listeners kind, std::vector<NodePtr>& found) {
  // A hidden node takes its whole subtree away from touches, but keys still reach it.
  if (kind == Listeners::OfTouches && !node.visible()) return;
  const auto& children = node.children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) {
    collectTopDown(**child, kind, found);
  }
  if (kind == Listeners::OfKeys ? node.keysEnabled() : node.touchMode() != TouchMode::Off) {
    found.push_back(node.shared());
  }
  for (; child != children.rend(); ++child) collectTopDown(**child, kind, found);
}

std::vector<NodePtr> topDown(Node& root, Listeners kind) {
  std::vector<NodePtr> found;
  collectTopDown(root, kind, found);
  return found;
}

// An earlier listener may have hidden or removed it.
bool stillTakesTouches(const Node& node) {
  return node.inScene() && node.shown() && node.touchMode() != TouchMode::Off;
}

NodePtr lockInScene(const std::weak_ptr<Node>& holder) {
  NodePtr node = holder.lock();
  return node && node->inScene() ? node : nullptr;
}

}  // namespace

InputRouter::Finger* InputRouter::find(int finger) {
  const auto found =
      std::ranges::find(fingers_, finger, [](const Finger& down) { return down.touch.finger; });
  return found == fingers_.end() ? nullptr : &*found;
}

bool InputRouter::holds(int finger, const Node& node) {
  const Finger* down = find(finger);
  return down && std::ranges::any_of(down->holders, [&](const std::weak_ptr<Node>& holder) {
           return holder.lock().get() == &node;
         });
}

void InputRouter::begin(Node& root, int finger, Point position) {
  // A finger that goes down again without having been lifted is cancelled first, so each number is
  // listed once.
  cancel(finger);
  const Touch touch{finger, TouchPhase::Began, position, position, position};
  // Listed before anyone is asked, so that a node can already steal it from within `onTouch`.
  fingers_.push_back({touch});
  for (const NodePtr& node : topDown(root, Listeners::OfTouches)) {
    if (!stillTakesTouches(*node)) continue;
    // Read before the call, which may change the mode.
    const bool swallows = node->touchMode() == TouchMode::Swallow;
    const bool claimed = node->onTouch(touch);
    // Looked up anew, since the call may have moved the elements of `fingers_`, ended this finger
    // or given it to a thief. In the last two cases the offer is over.
    Finger* down = find(finger);
    if (!down || down->stolen) return;
    if (claimed) down->holders.push_back(node);
    if (claimed && swallows) return;
  }
}

void InputRouter::follow(int finger, TouchPhase phase, Point position) {
  Finger* down = find(finger);
  if (!down) return;
  down->touch = {finger, phase, position, down->touch.position, down->touch.start};
  const Finger before = *down;
  const bool lifted = phase != TouchPhase::Moved;
  // Removed before the holders are told, so `touches` no longer lists it during their calls.
  if (lifted) fingers_.erase(fingers_.begin() + (down - fingers_.data()));
  for (const auto& holder : before.holders) {
    const NodePtr node = lockInScene(holder);
    // A holder that lost the finger to a thief during this loop is skipped. A lifted finger is
    // already off the list, where `holds` would deny everyone, so that test is left out.
    if (node && (lifted || holds(finger, *node))) node->onTouch(before.touch);
  }
}

void InputRouter::cancel(int finger) {
  if (const Finger* down = find(finger)) {
    follow(finger, TouchPhase::Cancelled, down->touch.position);
  }
}

void InputRouter::cancelAll() {
  // Goes through a copy, as each `cancel` erases from `fingers_`.
  for (const Touch& touch : touches()) cancel(touch.finger);
}

void InputRouter::steal(int finger, Node& thief) {
  Finger* down = find(finger);
  if (!down) return;
  down->stolen = true;
  Touch cancelled = down->touch;
  cancelled.phase = TouchPhase::Cancelled;
  // The thief is the sole holder before the others are told. If it held the finger already, it
  // gets no Cancelled.
  for (const auto& holder : std::exchange(down->holders, {thief.weak_from_this()})) {
    const NodePtr node = lockInScene(holder);
    if (node && node.get() != &thief) node->onTouch(cancelled);
  }
}

std::vector<Touch> InputRouter::touches() const {
  std::vector<Touch> touches;
  for (const Finger& down : fingers_) touches.push_back(down.touch);
  return touches;
}

void InputRouter::wheel(Node& root, Point position, float notchesUp) {
  for (const NodePtr& node : topDown(root, Listeners::OfTouches)) {
    // The first node to answer true keeps the wheel from those below.
    if (stillTakesTouches(*node) && node->onWheel(position, notchesUp)) return;
  }
}

void InputRouter::releaseKey(Node& root, Key key) {
  for (const NodePtr& node : topDown(root, Listeners::OfKeys)) {
    // No listener can keep a key from the others, but one that an earlier call removed or disabled
    // is passed over.
    if (node->inScene() && node->keysEnabled()) node->onKeyReleased(key);
  }
}

}  // namespace engine
