// The actions, updates and timers of the running scene. A frame visits these and no other node.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Task {
  enum class Kind { Action, Update, Timer };  // in the order a frame runs them

  Kind kind = Kind::Action;
  // Answers whether there is more to come. A stopped task is only marked, never emptied, because
  // it may be the one that is running.
  std::function<bool(float seconds, const bool& stopped)> advance;
  int priority = 0;
  Node* node = nullptr;  // none for the director's own; never looked at once stopped
  TaskId id = 0;
  bool stopped = false;
  bool scheduled = false;

  bool due() const { return !stopped && (!node || node->inScene()); }
};

class Scheduler {
 public:
  // The task runs from the next step on, until it ends or its node leaves the scene.
  void add(std::shared_ptr<Task> task);
  void step(float seconds);

 private:
  using Tasks = std::vector<std::shared_ptr<Task>>;

  void admitArrivals();
  static void dropIdle(Tasks& tasks);

  Tasks arrivals_;
  std::array<Tasks, 3> byKind_;
};

}  // namespace engine
