// Finds the nodes that a finger, the wheel or a key is meant for, and remembers who holds each
// finger.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class InputRouter {
 public:
  void begin(Node& root, int finger, Point position);
  // Anything after a Began goes to the finger's holders.
  void follow(int finger, TouchPhase phase, Point position);
  void cancel(int finger);
  void cancelAll();
  void steal(int finger, Node& thief);
  std::vector<Touch> touches() const;

  static void wheel(Node& root, Point position, float notchesUp);
  static void releaseKey(Node& root, Key key);

 private:
  using Holders = std::vector<std::weak_ptr<Node>>;
  struct Finger {
    Touch touch;
    Holders holders;
    bool stolen = false;
  };

  // Callbacks add and remove fingers, so the answer is good only until the next one.
  Finger* find(int finger);
  bool holds(int finger, const Node& node);

  std::vector<Finger> fingers_;
};

}  // namespace engine
