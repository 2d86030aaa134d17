#include "engine/widgets/FittedSprite.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace engine {

Size FittedSprite::size() const { return box_; }

// The picture leans to the side of the box that the anchor is on: a figure keeps its feet down.
void FittedSprite::paint(Canvas& canvas, const DrawState& state) {
  if (!picture() || picture()->size.empty()) return;
  const Size whole = picture()->size;
  const float factor = std::min(box_.width / whole.width, box_.height / whole.height);
  const float spareWidth = box_.width - whole.width * factor;
  const float spareHeight = box_.height - whole.height * factor;
  Transform fitting{{factor, 0}, {0, factor}, {spareWidth * anchor().x, spareHeight * anchor().y}};
  if (mirrored()) fitting = fitting * Transform{{-1, 0}, {0, 1}, {whole.width, 0}};
  canvas.picture(*picture(), Rect::of({}, whole), {state.transform * fitting, state.tint}, blend());
}

}  // namespace engine
