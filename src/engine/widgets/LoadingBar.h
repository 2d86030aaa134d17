// The filling of a progress bar or ring. Its track is a picture of its own, behind it.
#pragma once

#include "engine/graphics/ProgressTimer.h"
#include "engine/widgets/ImageBox.h"

namespace engine {

class LoadingBar : public ImageBox {
 public:
  enum class Fill { Rightwards, Leftwards, Ring };  // a ring fills clockwise from the top

  explicit LoadingBar(std::string_view picture = {}, Size size = {}, Fill fill = Fill::Rightwards);

  float percent() const { return percent_; }
  // Kept within 0 and 100; not a number counts as 0.
  void setPercent(float percent);

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  void paintRing(Canvas& canvas, const DrawState& state);

  Fill fill_;
  float percent_ = 100;
  std::shared_ptr<ProgressTimer> ring_;
};

}  // namespace engine
