/*
 * Draws part of a sprite's picture by cutting it with convex polygons: a box for the bars, up to
 * four triangles for the sweeps. The source sprite supplies picture, tint, opacity and blend when
 * painting, so changes to it show at the next paint; its size is taken just once, at construction.
 */
#include "engine/graphics/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Canvas.h"

namespace engine {

ProgressTimer::ProgressTimer(std::shared_ptr<Sprite> source, Fill fill)
    : source_(std::move(source)), fill_(fill) {
  setAnchor({0.5f, 0.5f});
  if (source_) setSize(source_->size());
}

void ProgressTimer::setPercent(float percent) {
  // The comparison fails for NaN, which therefore becomes 0 like a negative value.
  percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressTimer::paint(Canvas& canvas, const DrawState& state) {
  if (!source_ || !source_->picture() || percent_ == 0) return;
  const Picture& picture = *source_->picture();
  const float width = picture.size.width;
  const float height = picture.size.height;
  Color tint = source_->tint();
  tint.a = std::uint8_t(source_->opacity());
  // The polygons are in the picture's units; this stretches them to the node's size, so a picture
  // 50 wide on a node 100 wide is doubled.
  const Transform stretch = Transform::of({}, 0, {size().width / width, size().height / height});
  const DrawState inPicture{state.transform * stretch, state.tint * tint};
  const auto show = [&](std::initializer_list<Point> corners) {
    canvas.cutOut(picture, corners, inPicture, source_->blend());
  };
  const auto showBox = [&](float left, float bottom, float right, float top) {
    show({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
  };

  const float share = percent_ / 100;
  switch (fill_) {
    case Fill::Rightwards:
      return showBox(0, 0, width * share, height);
    case Fill::Leftwards:
      // A quarter of a picture 200 wide runs from 150 to 200.
      return showBox(width * (1 - share), 0, width, height);
    case Fill::Upwards:
      return showBox(0, 0, width, height * share);
    case Fill::Downwards:
      return showBox(0, height * (1 - share), width, height);
    case Fill::Clockwise:
    case Fill::CounterClockwise:
      break;
  }

  // A wedge for each quarter begun, long enough to reach past the picture's corners.
  const Point centre = picture.size.middle();
  // Sine for x and cosine for y put 0 at the top, and a positive turn goes clockwise: at 0.25 the
  // hand points right.
  const float turn = (fill_ == Fill::Clockwise ? 2 : -2) * std::numbers::pi_v<float>;
  const auto hand = [&](float at) {
    // A quarter wedge's outer edge comes as near as 0.71 of this length, still beyond the corners,
    // which are at most half of width plus height away.
    return centre + Point{std::sin(at * turn), std::cos(at * turn)} * (width + height);
  };
  // Quarters keep every piece convex. A share of 0.6 gives 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6.
  for (const float from : {0.f, 0.25f, 0.5f, 0.75f}) {
    if (from < share) show({centre, hand(from), hand(std::min(from + 0.25f, share))});
  }
}

}  // namespace engine
