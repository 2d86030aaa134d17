// Shows a share of a sprite's picture, as a bar or as a clock's sweep. Anchored at its centre.
#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };

  explicit ProgressTimer(std::shared_ptr<Sprite> source, Fill fill = Fill::Clockwise);

  void setFill(Fill fill) { fill_ = fill; }
  float percent() const { return percent_; }
  void setPercent(float percent);  // kept within 0 and 100

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  std::shared_ptr<Sprite> source_;
  Fill fill_;
  float percent_ = 0;
};

}  // namespace engine
