// The element of the scene tree: a transform, children, and whatever runs on it over time.
// A parent owns its children. Any node may be detached from inside an update, an action or a touch
// callback: it stays alive until the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Input.h"

namespace engine {

class Action;
class Canvas;
class Node;
struct Task;
using NodePtr = std::shared_ptr<Node>;

template <class T = Node, class... Args>
std::shared_ptr<T> create(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// What a node hands down to its children while drawing.
struct DrawState {
  Transform transform;  // from the node's own space to scene space
  Color tint;           // its alpha is the opacity
};

// Names a running action or timer of a node; 0 names none.
using TaskId = unsigned;

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The tree. Children draw by z, then by arrival; a negative z goes behind the parent.
  // A child that has a parent already moves here, and keeps its actions and timers.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> child, int z = 0) {
    adopt(child, z);
    return child;
  }
  // Leaves the parent, if any, and stops the actions, timers and updates of the whole subtree.
  void detach();
  void detachChildren();
  Node* parent() const { return parent_; }
  const std::vector<NodePtr>& children() const;  // in drawing order
  Node* childWithTag(int tag) const;
  // This node or the first descendant of that name, depth first.
  Node* find(std::string_view name);
  bool inScene() const { return inScene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }  // -1 until set
  void setTag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  void setZ(int z);

  // Placement. The anchor is the point of the node's box, in fractions of its size, that sits at
  // its position and about which it turns and scales. Children are placed from the box's corner.
  Point position() const { return placement_.origin; }
  virtual void setPosition(Point position) { placement_.origin = position; }
  void setX(float x) { setPosition({x, position().y}); }
  void setY(float y) { setPosition({position().x, y}); }
  Point anchor() const { return anchor_; }
  virtual void setAnchor(Point anchor) { anchor_ = anchor; }
  virtual Size size() const { return size_; }
  virtual void setSize(Size size) { size_ = size; }
  Point scale() const { return scale_; }
  void setScale(float scale) { setScale({scale, scale}); }
  void setScale(Point scale);
  float rotation() const { return rotation_; }  // degrees, clockwise
  void setRotation(float degrees);

  Transform toParent() const;
  Transform toScene() const;
  Point pointToScene(Point local) const;
  Point pointFromScene(Point scenePoint) const;
  Rect boxInParent() const;
  Rect boxInScene() const;

  // Looks. Opacity and tint multiply down the tree, unless a node stops handing them down.
  bool visible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool shown() const;                       // visible, and so are all its ancestors
  int opacity() const { return color_.a; }  // 0 to 255
  virtual void setOpacity(int opacity);
  // As drawn: its own opacity times those its ancestors hand down to it.
  int seenOpacity() const;
  Color tint() const { return {color_.r, color_.g, color_.b}; }
  virtual void setTint(Color tint);  // its alpha is ignored
  void setCascading(bool handsDownOpacityAndTint) { cascading_ = handsDownOpacityAndTint; }
  // Whether the children are cut off at the node's box, for the eye and for the finger.
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool clips) { clipsChildren_ = clips; }

  // Time. All of it runs while the node is in the running scene, hidden or not, and ends with the
  // node, so a callback may capture the node's own `this`. What starts during a frame first
  // runs in the next one.
  TaskId run(const Action& action);
  TaskId after(float seconds, std::function<void()> callback);
  TaskId every(float seconds, std::function<void()> callback);  // at most once a frame
  void stop(TaskId task);
  bool isRunning(TaskId task) const;
  void stopActions();  // timers go on
  void stopTimers();
  // Has `update` called in each frame. Lower priorities run first, equal ones by arrival.
  void startUpdates(int priority = 0);
  void stopUpdates();
  virtual void update(float /*seconds*/) {}

  // Input. Shown nodes are asked from the top-most drawn down. A node claims a finger by answering
  // true to its Began, and then gets the rest of it; later answers are ignored.
  TouchMode touchMode() const { return touchMode_; }
  void setTouchMode(TouchMode mode) { touchMode_ = mode; }
  virtual bool onTouch(const Touch&) { return false; }
  // Whether a scene point is inside the node's box and inside every clipping ancestor.
  bool hit(Point scenePoint) const;
  // Asked of the nodes that take touches, top-most first, until one answers true.
  virtual bool onWheel(Point /*scenePoint*/, float /*notchesUp*/) { return false; }
  // Every node of the scene that takes keys hears each one, hidden or not, top-most first.
  bool keysEnabled() const { return keysEnabled_; }
  void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
  virtual void onKeyReleased(Key) {}
  // What is typed while this node has the director's keyboard.
  virtual void onText(std::string_view /*utf8*/) {}

  // The drawing pass of the whole subtree; override it to cull.
  virtual void render(Canvas& canvas, const DrawState& parentState);

  template <class T = Node>
  std::shared_ptr<T> shared() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  // Wraps a callback that may outlive this node, so that it then does nothing.
  template <class Callback>
  auto whileAlive(Callback callback) {
    return [self = weak_from_this(), callback = std::move(callback)](auto&&... args) {
      if (const auto alive = self.lock()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  static int liveCount();

 protected:
  // Draws the node's own picture.
  virtual void paint(Canvas&, const DrawState&) {}
  virtual void onEnterScene() {}
  virtual void onLeaveScene() {}
  // For layers: the position is the box's corner whatever the anchor.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  friend class Director;

  void adopt(const NodePtr& child, int z);
  void leaveParent();
  void sortChildren() const;
  void enterScene();
  void leaveScene();
  TaskId start(Task task);
  void stopTasksIf(const std::function<bool(const Task&)>& condition);
  void stopSubtree();

  // What drawing reads comes first, and together.
  bool visible_ = true;
  bool cascading_ = true;
  bool clipsChildren_ = false;
  bool placedByCorner_ = false;
  mutable bool childrenSorted_ = true;
  bool inScene_ = false;
  bool keysEnabled_ = false;
  int z_ = 0;
  Color color_;
  Transform placement_;  // of the anchor
  Point anchor_;
  Size size_;
  mutable std::vector<NodePtr> children_;

  Point scale_{1, 1};
  float rotation_ = 0;
  Node* parent_ = nullptr;
  std::uint64_t arrival_ = 0;
  std::uint64_t arrivals_ = 0;
  std::string name_;
  int tag_ = -1;
  TouchMode touchMode_ = TouchMode::Off;
  TaskId lastTask_ = 0;
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
