/*
 * Moves one content node up and down under a clipping view. Its y runs from topY, where the top
 * shows, to 0, where the bottom shows. Touches arrive through intercept or onTouch and drive
 * follow and release, while update measures the finger's speed, runs a glide to its goal, or lets
 * coast spend the speed and spring back. These movements go through moveContent, which tells the
 * listener; setContentPosition and changes of size move the content silently. A new drag drops
 * both glide and speed, so that nothing pulls against the finger.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float TapSlop = 12;      // a finger that strays further than this scrolls
constexpr float CatchSpeed = 250;  // a finger on content faster than this only stops it
constexpr float RestSpeed = 8;     // all speeds are in units a second
constexpr float TopSpeed = 6000;
constexpr float Friction = 2.8f;  // rates of exponential decay, a second
constexpr float BrakeBeyondEnd = 28;
constexpr float SpringBack = 12;
constexpr float SpeedSmoothing = 30;
constexpr float PullBeyondEnd = 0.4f;  // the share of the finger's way that the content follows
constexpr float SnapSeconds = 0.4f;
constexpr float WheelSeconds = 0.18f;
constexpr float WheelNotch = 110;

float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Leaves out the children that are far outside the view. They may draw a little beyond their box.
class Content : public Node {
 public:
  void render(Canvas& canvas, const DrawState& parentState) override {
    constexpr float Overhang = 80;
    // Turns the view's edges into content coordinates: at y -300, a view 400 high shows 300 to
    // 700, so children touching 220 to 780 are drawn.
    const float bottom = -position().y - Overhang;
    const float top = -position().y + parent()->size().height + Overhang;
    const DrawState state{parentState.transform * toParent(), parentState.tint};
    for (const NodePtr& child : children()) {
      const Rect box = child->boxInParent();
      // A child without a size is drawn regardless, since its box doesn't tell where it draws.
      const bool outOfView = !child->size().empty() && (box.top() < bottom || box.y > top);
      if (!outOfView) child->render(canvas, state);
    }
  }
};

}  // namespace

ScrollView::ScrollView(Size view) : Widget(view), content_(add(create<Content>())) {
  content_->setSize(view);
  setClipsChildren(true);
  setTouchMode(TouchMode::Swallow);
}

// Keeps the distance from the top when the height changes. In a view of 400, growing from 1000 to
// 1200 moves topY from -600 to -800, and the content and a running glide shift by the same -200.
void ScrollView::setContentHeight(float height) {
  const float oldTop = topY();
  contentHeight_ = height;
  // Never lower than the view, so that short content stays at the top and topY isn't above 0.
  content_->setSize({size().width, std::max(height, size().height)});
  const float shift = topY() - oldTop;
  const float y = contentPosition().y + shift;
  // During a drag the content may be pulled beyond an end, and clamping would make it jump under
  // the finger.
  content_->setY(drag_ ? y : withinEnds(y));
  if (glide_) {
    glide_->from += shift;
    glide_->to = withinEnds(glide_->to + shift);
  }
}

void ScrollView::setSize(Size view) {
  // Moves the content along with the view's top edge. This must come before the resizing, while
  // size() is still the old one.
  content_->setY(contentPosition().y + view.height - size().height);
  Widget::setSize(view);
  setContentHeight(contentHeight_);
}

void ScrollView::setContentPosition(Point position) {
  speed_ = 0;
  glide_.reset();
  if (!std::isnan(position.y)) content_->setY(withinEnds(position.y));
}

void ScrollView::scrollTo(float contentY, float seconds) {
  if (seconds <= 0) return setContentPosition({0, contentY});
  speed_ = 0;
  glide_ = Glide{contentPosition().y, withinEnds(contentY), seconds};
}

void ScrollView::jumpToTop() { setContentPosition({0, topY()}); }

void ScrollView::setScrollListener(std::function<void(ScrollEvent)> listener) {
  listener_ = std::move(listener);
}

bool ScrollView::intercept(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // Fast content or a second finger keeps the touch from the children, so that stopping a fling
    // doesn't press a button.
    if (std::abs(speed_) > CatchSpeed || drag_) return true;
    // Starts a drag on the quiet while a child still gets the touch; it is taken away later if the
    // finger strays.
    onTouch(touch);
    return false;
  }
  // The Cancelled that the theft below sends to the widget passes through here as well.
  if (!drag_ || drag_->finger != touch.finger || drag_->scrolling) return false;
  onTouch(touch);
  if (!drag_ || !drag_->scrolling) return false;
  director().stealTouch(touch.finger, *this);
  return true;
}

bool ScrollView::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!reachable(touch.position)) return false;
    if (drag_) return true;  // a second finger is swallowed and ignored
    drag_ = Drag{touch.finger};
    speed_ = 0;
    glide_.reset();
  } else if (drag_ && drag_->finger == touch.finger) {
    // Any end of the touch, lifted or cancelled, lets the content go.
    touch.phase == TouchPhase::Moved ? follow(touch) : release();
  }
  return true;
}

bool ScrollView::onWheel(Point scenePoint, float notchesUp) {
  if (!reachable(scenePoint)) return false;
  if (drag_) return true;
  // Counts from the goal of a running glide, so that quick notches add up: two downwards from -300
  // aim at -190, then -80.
  const float wanted = (glide_ ? glide_->to : contentPosition().y) - notchesUp * wheelStep();
  const std::optional<float> snapped = snap(wanted);
  scrollTo(snapped.value_or(wanted), snapped ? SnapSeconds : WheelSeconds);
  return true;
}

void ScrollView::update(float seconds) {
  // A widget that is removed under a finger never tells of its lifting.
  if (drag_ && std::ranges::count(director().touches(), drag_->finger, &Touch::finger) == 0)
    release();
  // A frame without time would divide by zero below.
  if (seconds <= 0) return;
  if (drag_) {
    const float fingerSpeed = std::exchange(drag_->travel, 0) / seconds;
    // Blends the frame's speed into the old one at the same pace for any frame rate: at 1/60 s
    // about 61 percent of the old stays. A finger that rests before lifting thus loses its speed.
    speed_ = std::lerp(fingerSpeed, speed_, decay(SpeedSmoothing, seconds));
  } else if (glide_) {
    glide_->elapsed += seconds;
    const float progress = std::min(glide_->elapsed / glide_->seconds, 1.f);
    const float y = std::lerp(glide_->from, glide_->to, ease::cubicOut(progress));
    // Cleared before the listener hears of the move, so that a glide it starts isn't wiped out.
    if (progress >= 1) glide_.reset();
    moveContent(y);
  } else {
    coast(seconds);
  }
}

float ScrollView::wheelStep() const { return WheelNotch; }

void ScrollView::onEnterScene() { startUpdates(); }

void ScrollView::onLeaveScene() {
  Widget::onLeaveScene();
  drag_.reset();
}

float ScrollView::topY() const { return size().height - content_->size().height; }

float ScrollView::withinEnds(float contentY) const {
  // std::clamp needs its lower bound not to exceed the upper one, hence the min.
  return std::clamp(contentY, std::min(topY(), 0.f), 0.f);
}

void ScrollView::follow(const Touch& touch) {
  const float now = pointFromScene(touch.position).y;
  if (!drag_->scrolling && std::abs(now - pointFromScene(touch.start).y) <= TapSlop) return;
  // The first step counts from where the touch began, so the way within the slop isn't lost.
  const float step = now - pointFromScene(drag_->scrolling ? touch.previous : touch.start).y;
  drag_->scrolling = true;
  drag_->travel += step;

  // The finger pulls a slack rope: beyond an end the content follows only part of the way.
  const float y = contentPosition().y;
  // Turns the content's place back into the finger's, adds the step and slackens again: 40 beyond
  // an end stands for 100 of pull, a step of 10 makes 110, and the content goes to 44.
  const float pulled = withinEnds(y) + (y - withinEnds(y)) / PullBeyondEnd + step;
  moveContent(std::lerp(withinEnds(pulled), pulled, PullBeyondEnd));
}

void ScrollView::release() {
  drag_.reset();
  speed_ = std::clamp(speed_, -TopSpeed, TopSpeed);
  // Speed divided by friction is the whole way that coasting would still cover, so the snap is
  // chosen near where the fling would end: 2800 / 2.8 = 1000 further on.
  if (const auto rest = snap(contentPosition().y + speed_ / Friction)) scrollTo(*rest, SnapSeconds);
}

void ScrollView::coast(float seconds) {
  const float y = contentPosition().y;
  const float end = withinEnds(y);
  if (speed_ == 0 && y == end) return;

  const float rate = y == end ? Friction : BrakeBeyondEnd;
  const float slower = speed_ * decay(rate, seconds);
  // The exact distance covered while the speed decays, so that a fling goes equally far at any
  // frame rate.
  const float travel = (speed_ - slower) / rate;
  speed_ = std::abs(slower) < RestSpeed ? 0 : slower;
  const float beyond = (y - end) * decay(SpringBack, seconds);
  // The last half unit is dropped to land exactly on the end; decay alone would only creep closer,
  // and the check for rest above compares exactly.
  moveContent(end + (std::abs(beyond) < 0.5f ? 0 : beyond) + travel);
}

void ScrollView::moveContent(float contentY) {
  const float before = contentPosition().y;
  if (contentY == before) return;
  content_->setY(contentY);
  // A copy, as the listener may replace itself during the call.
  const auto listener = listener_;
  if (!listener) return;
  // Worked out before the first call, which may move the content or change its height. A move
  // counts if it starts at or inside the end and arrives at or beyond it, so pulling on from
  // further out doesn't report again.
  const bool reachedTop = contentY <= topY() && contentY < before && before >= topY();
  const bool reachedBottom = contentY >= 0 && contentY > before && before <= 0;
  listener(ScrollEvent::Moved);
  if (reachedTop) listener(ScrollEvent::ReachedTop);
  if (reachedBottom) listener(ScrollEvent::ReachedBottom);
}

}  // namespace engine
