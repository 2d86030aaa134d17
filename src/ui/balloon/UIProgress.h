// A progress bar or ring with a value and a maximum.
#pragma once

#include "engine/graphics/ProgressTimer.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

// Lets a timer glide to a percentage: the node moves, and its x is the percentage.
class UIProgressSmooth : public engine::Node {
 public:
  explicit UIProgressSmooth(std::weak_ptr<engine::ProgressTimer> timer)
      : timer_(std::move(timer)) {}

  void setPercentage(float percent);
  void setPosition(engine::Point position) override;

 private:
  std::weak_ptr<engine::ProgressTimer> timer_;
};

class UIProgress : public engine::Node {
 public:
  using Ptr = std::shared_ptr<UIProgress>;
  enum class Type {
    LeftToRight,
    RightToLeft,
    Clockwise,
    CounterClockwise,
    PlainBar,
    BottomToTop,
    TopToBottom
  };

  static Ptr create() { return engine::create<UIProgress>(); }
  // An empty background name means none.
  static Ptr create(std::string_view bar, std::string_view background, int percent, Type type);
  static Ptr create(std::string_view bar, std::string_view background, float now, float max,
                    Type type);

  void setImage(std::string_view bar, std::string_view background);
  void setType(Type type);
  void clear();

  float nowValue() const { return now_; }
  float maxValue() const { return max_; }
  void setNowValue(float value);
  // The maximum never drops below the value.
  void setMaxValue(float value);
  void addValue(float change);
  // What is on show.
  float percent() const { return timer_ ? timer_->percent() : 0; }
  // Anything outside 0 to 100 is ignored.
  void setPersent(float percent);
  static float getValuePersent(float now, float max);
  void setSmooth(bool smooth);

  void setAnchorPoint(engine::Point anchor);
  void setUIPosition(std::string_view layoutName);
  engine::Size getContentSize() const { return bar_ ? bar_->size() : engine::Size{}; }
  void runProgressAction(const engine::Action& action);
  void stopAllProgressAction();

 private:
  void redraw() { setPersent(getValuePersent(now_, max_)); }

  CMoviePlay::Ptr background_;
  CMoviePlay::Ptr bar_;
  std::shared_ptr<engine::ProgressTimer> timer_;
  std::shared_ptr<UIProgressSmooth> smooth_;
  engine::ProgressTimer::Fill barFill_ = engine::ProgressTimer::Fill::Rightwards;
  float max_ = 0;
  float now_ = 0;
};

}  // namespace pell
