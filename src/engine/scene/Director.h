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
  ~Director();

  // Scales the design area until it covers the frame with no border; what sticks out is cut off
  // evenly on both sides. Scene space is in design units.
  void setDesignSize(Size design);
  Size designSize() const { return design_; }
  Size frameSize() const { return frame_; }
  Rect visibleArea() const { return visibleArea_; }

  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds);

  // The first scene runs at once; a later one takes over when the current frame ends.
  void present(std::shared_ptr<Scene> scene);
  Scene* scene() const { return scene_.get(); }

  // Has `update` called in each frame for as long as the returned token is held.
  [[nodiscard]] std::shared_ptr<void> everyFrame(int priority, std::function<void(float)> update);
  // Runs at the start of the next frame. Any thread may call it.
  void post(std::function<void()> callback);

  // In the background no frames run; the first one after it has a time step of zero.
  void setAnimating(bool animating);
  bool animating() const { return animating_; }
  // Asks the host to end the application.
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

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

  // The node that gets typed text, Enter and Backspace; none hides the keyboard.
  void giveKeyboardTo(Node* node);
  Node* keyboardOwner() const;

  // For the runtime: ends the scene and drops whatever was waiting to run.
  void end();

 private:
  friend class Node;
  struct Parts;

  void schedule(std::shared_ptr<Task> task);
  void keepUntilFrameEnds(NodePtr node);
  void switchTo(std::shared_ptr<Scene> scene);
  void releaseDetached();

  Size frame_;
  Size design_;
  Rect visibleArea_;
  float frameInterval_ = 1.f / 60;
  bool animating_ = true;
  bool justResumed_ = false;
  bool quitting_ = false;
  std::shared_ptr<Scene> scene_;
  std::shared_ptr<Scene> nextScene_;
  std::weak_ptr<Node> keyboardOwner_;
  std::vector<NodePtr> detached_;
  std::unique_ptr<Parts> parts_;
};

Director& director();

}  // namespace engine
