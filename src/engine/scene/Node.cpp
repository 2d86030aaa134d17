/*
 * Keeps the scene tree, places and draws it, and owns the tasks that run on its nodes. Adding a
 * child relinks it and brings it in or out of the scene to match its new parent, while detaching
 * also stops the tasks of its subtree. A node shares its tasks with the director: entering the
 * scene schedules them, and leaving it only clears inScene_, which makes them no longer due.
 * Sorting is put off until children() is called, so code that needs the drawing order must not
 * read children_ directly.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Runtime.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

int nodesAlive = 0;

// Sixty steps of a sixtieth must make a second, whichever way they were rounded.
constexpr double TimerSlack = 1e-5;

}  // namespace

Node::Node() { ++nodesAlive; }

Node::~Node() {
  // The scheduler may still hold these tasks, each with a raw pointer to this node; Task::due()
  // tests the mark before it follows that pointer.
  for (const auto& task : tasks_) task->stopped = true;
  // A child held elsewhere outlives this node and must not point back to it.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  --nodesAlive;
}

int Node::liveCount() { return nodesAlive; }

void Node::adopt(const NodePtr& child, int z) {
  if (!child) return;
  // A node put under itself or its own descendant would close a ring of owners, so such a call
  // changes nothing.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child.get()) return;
  }
  child->leaveParent();
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = ++arrivals_;
  if (!children_.empty() && children_.back()->z_ > z) childrenSorted_ = false;
  children_.push_back(child);
  if (inScene_) {
    child->enterScene();
  } else {
    child->leaveScene();
  }
}

void Node::leaveParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [this](const NodePtr& node) { return node.get() == this; });
  // This comes before the erase, while the list still has the pointer to pass on. Without a
  // Runtime the erase may destroy this node, so parent_ is cleared first.
  if (Runtime::exists()) director().keepUntilFrameEnds(*place);
  parent_ = nullptr;
  siblings.erase(std::next(place).base());
}

void Node::detach() {
  const NodePtr alive = weak_from_this().lock();
  leaveParent();
  leaveScene();
  stopSubtree();
}

void Node::detachChildren() {
  while (!children_.empty()) children_.back()->detach();
}

const std::vector<NodePtr>& Node::children() const {
  if (!childrenSorted_) sortChildren();
  return children_;
}

// An insertion sort, because from one frame to the next only a few walkers change their depth.
void Node::sortChildren() const {
  const auto before = [](const NodePtr& a, const NodePtr& b) {
    return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
  };
  const auto first = children_.begin();
  for (auto next = first; next != children_.end(); ++next) {
    // A child out of place moves in front of the first sorted one that should follow it: with z 0,
    // 2, 1 the last goes between the other two.
    if (next != first && before(*next, next[-1])) {
      std::rotate(std::upper_bound(first, next, *next, before), next, next + 1);
    }
  }
  childrenSorted_ = true;
}

Node* Node::childWithTag(int tag) const {
  const auto found = std::ranges::find(children(), tag, &Node::tag);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
  if (name_ == name) return this;
  for (const NodePtr& child : children()) {
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  if (parent_) parent_->childrenSorted_ = false;
}

// The hooks may change the tree, so these two walk a copy and look again before each child.
void Node::enterScene() {
  if (inScene_) return;
  inScene_ = true;
  // With inScene_ already set, start() itself schedules whatever the hooks below add.
  for (const auto& task : tasks_) director().schedule(task);
  for (const NodePtr& child : std::vector(children_)) {
    if (inScene_ && child->parent_ == this) child->enterScene();
  }
  if (inScene_) onEnterScene();
}

void Node::leaveScene() {
  if (!inScene_) return;
  // This is enough to idle the tasks; they stay in tasks_ and are scheduled again when the node
  // next enters.
  inScene_ = false;
  for (const NodePtr& child : std::vector(children_)) {
    if (!inScene_ && child->parent_ == this) child->leaveScene();
  }
  onLeaveScene();
}

void Node::setScale(Point scale) {
  scale_ = scale;
  placement_ = Transform::of(position(), rotation_, scale_);
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  placement_ = Transform::of(position(), rotation_, scale_);
}

Transform Node::toParent() const {
  if (anchor_ == Point{}) return placement_;
  const Size box = size();
  const Point pivot{box.width * anchor_.x, box.height * anchor_.y};
  Transform result = placement_;
  // The origin shifts so that the anchor, not the corner, lands on the position. For a layer the
  // pivot is added back: a 100 by 40 box at (200, 100) with a centre anchor has its corner at
  // (150, 80), then at (200, 100). At scale 2 that corner is (150, 80), and the centre stays at
  // (250, 120).
  result.origin = placement_.apply(-pivot);
  if (placedByCorner_) result.origin += pivot;
  return result;
}

Transform Node::toScene() const { return parent_ ? parent_->toScene() * toParent() : toParent(); }

Point Node::pointToScene(Point local) const { return toScene().apply(local); }

Point Node::pointFromScene(Point scenePoint) const { return toScene().inverse().apply(scenePoint); }

Rect Node::boxInParent() const { return toParent().bound(Rect::of({}, size())); }

Rect Node::boxInScene() const { return toScene().bound(Rect::of({}, size())); }

bool Node::shown() const { return visible_ && (!parent_ || parent_->shown()); }

void Node::setOpacity(int opacity) { color_.a = std::uint8_t(std::clamp(opacity, 0, 255)); }

int Node::seenOpacity() const {
  float seen = opacity() / 255.f;
  // The walk ends at the first ancestor that does not cascade, whose own opacity is left out too,
  // just as render() hands down White there. A node at 128 under a cascading parent at 128 gives
  // 64.
  for (const Node* above = parent_; above && above->cascading_; above = above->parent_)
    seen *= above->opacity() / 255.f;
  return static_cast<int>(std::lround(seen * 255));
}

void Node::setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }

TaskId Node::start(Task task) {
  task.node = this;
  task.id = ++lastTask_;
  tasks_.push_back(std::make_shared<Task>(std::move(task)));
  if (inScene_) director().schedule(tasks_.back());
  return lastTask_;
}

TaskId Node::run(const Action& action) {
  return start({Task::Kind::Action, action.startOn(*this)});
}

// The lambda needs its own id before start() has given it, hence lastTask_ + 1; nothing may start
// another task in between.
TaskId Node::after(float seconds, std::function<void()> callback) {
  // It is over by the time its callback asks.
  return start({Task::Kind::Timer, [this, id = lastTask_ + 1, left = double(seconds),
                                    callback = std::move(callback)](float step, bool) mutable {
                  left -= step;
                  if (left > TimerSlack) return true;
                  // The scheduler's pointer keeps this lambda alive after stop() drops the node's.
                  stop(id);
                  if (callback) callback();
                  return false;
                }});
}

TaskId Node::every(float seconds, std::function<void()> callback) {
  return start({Task::Kind::Timer, [seconds, left = double(seconds),
                                    callback = std::move(callback)](float step, bool) mutable {
                  left -= step;
                  if (left > TimerSlack) return true;
                  // The overshoot is taken off the next wait, and missed calls are not made up:
                  // with an interval of 1, a left of -2.25 becomes 0.75. An interval of 0 would
                  // make fmod return NaN, so it is set to 0 and fires each frame.
                  left = seconds > 0 ? seconds + std::fmod(left, seconds) : 0;
                  if (callback) callback();
                  return true;
                }});
}

void Node::startUpdates(int priority) {
  const auto running = std::ranges::find(tasks_, Task::Kind::Update, &Task::kind);
  // Restarting at the same priority would lose the node's turn among equals. A new priority needs
  // a new task, because the scheduler places a task only as it arrives.
  if (running != tasks_.end() && (*running)->priority == priority) return;
  stopUpdates();
  const auto advance = [this](float seconds, bool) {
    update(seconds);
    return true;
  };
  start({Task::Kind::Update, advance, priority});
}

void Node::stopTasksIf(const std::function<bool(const Task&)>& condition) {
  // What the callbacks captured dies only once the list is whole again.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!condition(*task)) continue;
    task->stopped = true;
    ended.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

void Node::stop(TaskId id) {
  stopTasksIf([id](const Task& task) { return task.id == id; });
}

void Node::stopActions() {
  stopTasksIf([](const Task& task) { return task.kind == Task::Kind::Action; });
}

void Node::stopTimers() {
  stopTasksIf([](const Task& task) { return task.kind == Task::Kind::Timer; });
}

void Node::stopUpdates() {
  stopTasksIf([](const Task& task) { return task.kind == Task::Kind::Update; });
}

void Node::stopSubtree() {
  stopTasksIf([](const Task&) { return true; });
  // Ending a task destroys what its callback captured, which may change the children, so the size
  // is read anew on each turn.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->stopSubtree();
}

bool Node::isRunning(TaskId id) const {
  return std::ranges::find(tasks_, id, &Task::id) != tasks_.end();
}

bool Node::hit(Point scenePoint) const {
  for (const Node* node = this; node; node = node->parent_) {
    // The node's own box counts whether it clips or not; an ancestor's counts only if it clips.
    if (node != this && !node->clipsChildren_) continue;
    if (!Rect::of({}, node->size()).contains(node->pointFromScene(scenePoint))) return false;
  }
  return true;
}

void Node::render(Canvas& canvas, const DrawState& parentState) {
  if (!visible_) return;
  const DrawState state{parentState.transform * toParent(), parentState.tint * color_};
  // A node that does not cascade may be transparent itself and still have children to show.
  if (cascading_ && state.tint.a == 0) return;
  if (children_.empty()) return paint(canvas, state);

  const DrawState handedDown{state.transform, cascading_ ? state.tint : White};
  const auto& ordered = children();
  std::size_t next = 0;
  const auto renderChildren = [&](bool behind) {
    if (clipsChildren_) canvas.pushClip(state.transform.bound(Rect::of({}, size())));
    // Both passes share next: with z -1, 0, 3 the first draws the -1 and stops, the node paints,
    // and the second draws the rest. Each pass has its own clip, so the node's own picture is not
    // cut.
    for (; next < ordered.size() && (!behind || ordered[next]->z_ < 0); ++next) {
      if (ordered[next]->visible_) ordered[next]->render(canvas, handedDown);
    }
    if (clipsChildren_) canvas.popClip();
  };
  renderChildren(true);
  paint(canvas, state);
  renderChildren(false);
}

}  // namespace engine
