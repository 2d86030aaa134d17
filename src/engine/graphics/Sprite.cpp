/*
 * Gives a node the size of its picture and draws that picture over the node's box, or nothing when
 * there is none.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Canvas.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(std::string_view pictureName) : Sprite(pictures().get(pictureName)) {}

Sprite::Sprite(PicturePtr picture) : Sprite() { setPicture(std::move(picture)); }

void Sprite::setPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  setSize(picture_ ? picture_->size : Size{});
}

bool Sprite::setPicture(std::string_view name) {
  setPicture(pictures().get(name));
  return picture_ != nullptr;
}

void Sprite::paint(Canvas& canvas, const DrawState& state) {
  if (!picture_) return;
  const auto [width, height] = size();
  // Mirrored at width 100, the box starts at 100 with width -100, so it covers the same area from
  // right to left.
  const Rect box{mirrored_ ? width : 0, 0, mirrored_ ? -width : width, height};
  canvas.picture(*picture_, box, state, blend_);
}

}  // namespace engine
