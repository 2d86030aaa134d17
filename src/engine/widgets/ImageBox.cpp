/*
 * Draws a named picture as a nine-slice over the widget's whole box, and draws nothing if the
 * lookup gave no picture.
 */
#include "engine/widgets/ImageBox.h"

#include "engine/graphics/Canvas.h"

namespace engine {

ImageBox::ImageBox(std::string_view picture, Size size) : Widget(size) { setPicture(picture); }

void ImageBox::setPicture(std::string_view name) {
  picture_ = pictures().get(name);
  if (picture_ && size().empty()) setSize(picture_->size);
}

void ImageBox::paint(Canvas& canvas, const DrawState& state) {
  if (picture_) canvas.nineSlice(*picture_, Rect::of({}, size()), state);
}

}  // namespace engine
