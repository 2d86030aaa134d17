/*
 * Drives one scene. `step` runs the posted callbacks, then the scheduler, then changes to a
 * waiting scene, and last releases the nodes given to `keepUntilFrameEnds`, so a node that leaves
 * while its own code runs isn't destroyed under it. Touches go through the router to the nodes of
 * the scene, while typed keys and text go to the keyboard's owner.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/scene/InputRouter.h"
#include "engine/scene/Scheduler.h"

namespace engine {

struct Director::Parts {
  Scheduler scheduler;
  InputRouter input;
  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;

  // Empties the list under the lock but runs nothing there, so a callback can post again without a
  // deadlock. What it posts waits for the next frame.
  std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
  }
};

Director::Director(Size frame) : frame_(frame), parts_(std::make_unique<Parts>()) {
  setDesignSize(frame);
}

Director::~Director() { end(); }

void Director::setDesignSize(Size design) {
  if (design.empty()) return;
  design_ = design;
  // The side that fits is taken as it is, so that no rounding leaves a sliver of border.
  Size visible = design;
  // Compares the shapes without dividing. A frame of 2000 x 1000 is wider than a design of 1000 x
  // 1000, so the width stays 1000 and the visible height becomes 1000 * 1000 / 2000 = 500.
  if (frame_.width * design.height > frame_.height * design.width) {
    visible.height = frame_.height * design.width / frame_.width;
  } else {
    visible.width = frame_.width * design.height / frame_.height;
  }
  visibleArea_ = Rect::of(design.middle() - visible.middle(), visible);
}

void Director::setFrameInterval(float seconds) {
  if (seconds > 0) frameInterval_ = seconds;
}

void Director::present(std::shared_ptr<Scene> scene) {
  if (scene_) {
    // The last scene presented in a frame wins; a null one merely drops the scene that was
    // waiting.
    nextScene_ = std::move(scene);
  } else {
    switchTo(std::move(scene));
  }
}

void Director::switchTo(std::shared_ptr<Scene> scene) {
  if (scene == scene_) return;
  // Comes before the detaching, because the router tells only nodes that are still in a scene.
  parts_->input.cancelAll();
  if (scene_) scene_->detach();
  keepUntilFrameEnds(std::exchange(scene_, std::move(scene)));
  if (scene_) scene_->enterScene();
}

std::shared_ptr<void> Director::everyFrame(int priority, std::function<void(float)> update) {
  auto advance = [update = std::move(update)](float seconds, bool) {
    update(seconds);
    return true;
  };
  const auto task = std::make_shared<Task>(Task{Task::Kind::Update, std::move(advance), priority});
  schedule(task);
  // The token's deleter frees nothing: it marks the task as stopped, and its own copy of the
  // pointer keeps the task alive until then.
  return {task.get(), [task](void*) { task->stopped = true; }};
}

void Director::schedule(std::shared_ptr<Task> task) { parts_->scheduler.add(std::move(task)); }

void Director::post(std::function<void()> callback) {
  const std::lock_guard lock(parts_->postedMutex);
  parts_->posted.push_back(std::move(callback));
}

void Director::setAnimating(bool animating) {
  if (animating == animating_) return;
  animating_ = animating;
  justResumed_ = animating;
  if (!animating) parts_->input.cancelAll();
}

void Director::step(float seconds) {
  if (!animating_) return;
  // The exchange stands first so that the flag is cleared whatever the time is. A NaN let through
  // would stay in the summed time of every running action.
  if (std::exchange(justResumed_, false) || !std::isfinite(seconds) || seconds < 0) seconds = 0;
  for (const auto& callback : parts_->takePosted()) {
    if (callback) callback();
  }
  parts_->scheduler.step(seconds);
  if (nextScene_) switchTo(std::exchange(nextScene_, nullptr));
  releaseDetached();
}

void Director::keepUntilFrameEnds(NodePtr node) { detached_.push_back(std::move(node)); }

// The list is emptied before its nodes die, so their destructors can add to it; the loop goes on
// until none do.
void Director::releaseDetached() {
  // A dying node may detach others.
  while (!detached_.empty()) std::exchange(detached_, {});
}

// The router is cleared first, so the switch has no fingers left to cancel. Posted callbacks are
// dropped without running. Dropping the scheduler's tasks can let go of further nodes, hence the
// second release.
void Director::end() {
  parts_->input = {};
  nextScene_.reset();
  switchTo(nullptr);
  releaseDetached();
  parts_->takePosted();
  std::exchange(parts_->scheduler, {});
  releaseDetached();
}

void Director::draw(Canvas& canvas) {
  if (scene_) scene_->render(canvas, {});
}

void Director::touch(int finger, TouchPhase phase, Point position) {
  if (!scene_) return;
  if (phase == TouchPhase::Began) {
    parts_->input.begin(*scene_, finger, position);
  } else {
    parts_->input.follow(finger, phase, position);
  }
}

void Director::wheel(Point position, float notchesUp) {
  if (scene_) InputRouter::wheel(*scene_, position, notchesUp);
}

void Director::releaseKey(Key key) {
  Node* typist = keyboardOwner();
  // Back passes over the keyboard's owner and goes to the scene's key listeners.
  if (typist && key != Key::Back) {
    typist->onKeyReleased(key);
  } else if (scene_) {
    InputRouter::releaseKey(*scene_, key);
  }
}

void Director::typeText(std::string_view utf8) {
  if (Node* typist = keyboardOwner()) typist->onText(utf8);
}

std::vector<Touch> Director::touches() const { return parts_->input.touches(); }

void Director::stealTouch(int finger, Node& thief) { parts_->input.steal(finger, thief); }

void Director::giveKeyboardTo(Node* node) {
  keyboardOwner_ = node ? node->weak_from_this() : std::weak_ptr<Node>();
}

// The lock ends with this call, so the pointer is good only while something else owns the node.
Node* Director::keyboardOwner() const { return keyboardOwner_.lock().get(); }

}  // namespace engine
