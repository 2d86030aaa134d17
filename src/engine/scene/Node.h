// The element of the scene tree: a transform, children, and whatever runs on it over time.
// A parent owns its children. Any node may be detached from inside an update, an action or a touch
// callback: it stays alive until the end of the frame.
#pragma once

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
  Node* parent() const;
  const std::vector<NodePtr>& children() const;  // in drawing order
  Node* childWithTag(int tag) const;
  // This node or the first descendant of that name, depth first.
  Node* find(std::string_view name);
  bool inScene() const;

  const std::string& name() const;
  void setName(std::string name);
  int tag() const;  // -1 until set
  void setTag(int tag);
  int z() const;
  void setZ(int z);

  // Placement. The anchor is the point of the node's box, in fractions of its size, that sits at
  // its position and about which it turns and scales. Children are placed from the box's corner.
  Point position() const;
  virtual void setPosition(Point position);
  void setX(float x);
  void setY(float y);
  Point anchor() const;
  virtual void setAnchor(Point anchor);
  virtual Size size() const;
  virtual void setSize(Size size);
  Point scale() const;
  void setScale(float scale);
  void setScale(Point scale);
  float rotation() const;  // degrees, clockwise
  void setRotation(float degrees);

  Transform toParent() const;
  Transform toScene() const;
  Point pointToScene(Point local) const;
  Point pointFromScene(Point scenePoint) const;
  Rect boxInParent() const;
  Rect boxInScene() const;

  // Looks. Opacity and tint multiply down the tree, unless a node stops handing them down.
  bool visible() const;
  virtual void setVisible(bool visible);
  bool shown() const;   // visible, and so are all its ancestors
  int opacity() const;  // 0 to 255
  virtual void setOpacity(int opacity);
  Color tint() const;
  virtual void setTint(Color tint);
  void setCascading(bool handsDownOpacityAndTint);
  // Whether the children are cut off at the node's box, for the eye and for the finger.
  bool clipsChildren() const;
  void setClipsChildren(bool clips);

  // Time. All of it runs while the node is in the running scene, hidden or not, and ends with the
  // node, so a callback may capture the node's own `this`.
  TaskId run(const Action& action);
  TaskId after(float seconds, std::function<void()> callback);
  TaskId every(float seconds, std::function<void()> callback);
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
  void setTouchMode(TouchMode mode);
  virtual bool onTouch(const Touch&) { return false; }
  // Whether a scene point is inside the node's box and inside every clipping ancestor.
  bool hit(Point scenePoint) const;
  // Asked of the nodes that take touches, top-most first, until one answers true.
  virtual bool onWheel(Point /*scenePoint*/, float /*notchesUp*/) { return false; }
  void setKeysEnabled(bool enabled);
  virtual void onKeyReleased(Key) {}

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
  void placeByCorner();

 private:
  void adopt(NodePtr child, int z);
};

}  // namespace engine
