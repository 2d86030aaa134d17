/*
 * Draws a value against its maximum by filling a timer made from the bar's picture. Changes of
 * value or maximum are turned into a percentage, which reaches the timer through setPersent,
 * either at once or through the gliding helper node when smoothing is on. The setters keep 0 <=
 * now_ <= max_. The timer exists only after setImage, so that has to come before the fill type and
 * the percentage.
 */
#include "ui/balloon/UIProgress.h"

#include <algorithm>
#include <utility>

#include "core/data/DataUIMgr.h"
#include "engine/scene/Action.h"

namespace pell {
using namespace engine;

void UIProgressSmooth::setPercentage(float percent) {
  // A glide still under way is dropped, so the newest target wins.
  stopActions();
  run(act::moveTo(1, {percent, 0}).eased(ease::out(3)));
}

void UIProgressSmooth::setPosition(Point position) {
  // Each step of the move arrives here and is copied to the timer, unless the timer is already
  // gone.
  Node::setPosition(position);
  if (const auto timer = timer_.lock()) timer->setPercent(position.x);
}

UIProgress::Ptr UIProgress::create(std::string_view bar, std::string_view background, int percent,
                                   Type type) {
  auto progress = create();
  progress->setImage(bar, background);
  // A number outside the enum falls back to LeftToRight.
  progress->setType(type < Type::LeftToRight || type > Type::TopToBottom ? Type::LeftToRight
                                                                         : type);
  // Goes straight to the timer: now_ and max_ stay 0, so this bar is driven by setPersent rather
  // than by values.
  progress->timer_->setPercent(percent);
  return progress;
}

UIProgress::Ptr UIProgress::create(std::string_view bar, std::string_view background, float now,
                                   float max, Type type) {
  auto progress = create(bar, background, 0, type);
  // The maximum goes first: it starts at 0, and setNowValue would cut the value down to it.
  progress->setMaxValue(max);
  progress->setNowValue(now);
  return progress;
}

void UIProgress::setImage(std::string_view bar, std::string_view background) {
  const bool smooth = smooth_ != nullptr;
  // The helper is tied to the old timer, so it is taken off here and made afresh for the new one
  // at the end.
  setSmooth(false);
  if (background_) background_->detach();
  if (timer_) timer_->detach();
  bar_ = CMoviePlay::create(bar);
  timer_ = engine::create<ProgressTimer>(bar_);
  if (background.empty()) {
    background_ = nullptr;
    add(timer_);
  } else {
    background_ = add(CMoviePlay::create(background));
    // With a background the timer is its child, centred on it, and moves along with it.
    background_->add(timer_)->setPosition(background_->size().middle());
  }
  setSmooth(smooth);
}

void UIProgress::setType(Type type) {
  using Fill = ProgressTimer::Fill;
  if (!timer_) return;
  switch (type) {
    case Type::Clockwise:
      // The two ring types return without touching barFill_, so PlainBar brings back the last bar
      // direction: RightToLeft, then Clockwise, then PlainBar fills leftwards again.
      return timer_->setFill(Fill::Clockwise);
    case Type::CounterClockwise:
      return timer_->setFill(Fill::CounterClockwise);
    case Type::LeftToRight:
      barFill_ = Fill::Rightwards;
      break;
    case Type::RightToLeft:
      barFill_ = Fill::Leftwards;
      break;
    case Type::BottomToTop:
      barFill_ = Fill::Upwards;
      break;
    case Type::TopToBottom:
      barFill_ = Fill::Downwards;
      break;
    case Type::PlainBar:
      break;
  }
  timer_->setFill(barFill_);
}

void UIProgress::clear() {
  // The value, the maximum and the bar direction survive; until setImage makes a new timer,
  // percentages are ignored.
  detachChildren();
  background_ = bar_ = nullptr;
  timer_ = nullptr;
  smooth_ = nullptr;
}

void UIProgress::setNowValue(float value) {
  value = std::max(value, 0.f);
  if (value == now_) return;
  now_ = std::min(value, max_);
  redraw();
}

void UIProgress::setMaxValue(float value) {
  if (value == max_) return;
  // With a value of 30, asking for a maximum of 20 gives 30, which shows a full bar.
  max_ = std::max(value, now_);
  redraw();
}

void UIProgress::addValue(float change) {
  // The clamp needs a maximum of at least 0, which holds because it starts at 0 and never falls
  // below the value.
  now_ = std::clamp(now_ + change, 0.f, max_);
  redraw();
}

void UIProgress::setPersent(float percent) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!timer_ || !(percent >= 0 && percent <= 100)) return;
  smooth_ ? smooth_->setPercentage(percent) : timer_->setPercent(percent);
}

float UIProgress::getValuePersent(float now, float max) {
  // Nothing of nothing is empty, not full. Past this, 30 of 120 gives 25, and a positive value
  // over a zero maximum gives 100 without dividing.
  if (now == 0 && max == 0) return 0;
  return now >= max ? 100 : now / max * 100;
}

void UIProgress::setSmooth(bool smooth) {
  if (smooth && !smooth_) {
    smooth_ = add(engine::create<UIProgressSmooth>(timer_));
    smooth_->setX(percent());  // so that the first glide starts from what is on show
  } else if (!smooth && smooth_) {
    std::exchange(smooth_, nullptr)->detach();
  }
}

void UIProgress::setAnchorPoint(Point anchor) {
  // The background carries the timer, so it is the one to anchor when there is one.
  if (background_) {
    background_->setAnchor(anchor);
  } else if (timer_) {
    timer_->setAnchor(anchor);
  }
}

void UIProgress::setUIPosition(std::string_view layoutName) {
  setPosition(DataUIMgr::getInstance().getPosition(layoutName));
}

void UIProgress::runProgressAction(const Action& action) {
  if (timer_) timer_->run(action);
}

void UIProgress::stopAllProgressAction() {
  if (timer_) timer_->stopActions();
}

}  // namespace pell
