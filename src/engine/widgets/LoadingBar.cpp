/*
 * Draws the part of a picture that the percentage calls for: a bar as a nine-slice of reduced
 * width, a ring through a ProgressTimer made when first drawn.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace engine {

LoadingBar::LoadingBar(std::string_view picture, Size size, Fill fill)
    : ImageBox(picture, size), fill_(fill) {}

void LoadingBar::setPercent(float percent) {
  // Clamping would let a NaN through, and it would spoil the width.
  percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::paint(Canvas& canvas, const DrawState& state) {
  if (!picture() || percent_ <= 0) return;
  if (fill_ == Fill::Ring) return paintRing(canvas, state);

  // The filling is never squeezed below its two round caps.
  const Size whole = size();
  const float caps = std::min(picture()->slices.left + picture()->slices.right, whole.width);
  // With a bar of 200 and caps of 40 together, 10 percent gives 20 and is raised to 40.
  const float width = std::max(whole.width * percent_ / 100, caps);
  const float left = fill_ == Fill::Leftwards ? whole.width - width : 0;
  canvas.nineSlice(*picture(), {left, 0, width, whole.height}, state);
}

void LoadingBar::paintRing(Canvas& canvas, const DrawState& state) {
  if (!ring_) ring_ = create<ProgressTimer>(create<Sprite>(picture()));
  ring_->setPosition(size().middle());
  // Stretches the ring to the box: a picture of 100 in a box of 50 is scaled by 0.5.
  ring_->setScale({size().width / picture()->size.width, size().height / picture()->size.height});
  ring_->setPercent(percent_);
  ring_->render(canvas, state);
}

}  // namespace engine
