/*
 * Keeps the wanted style apart from the one that the label shows. Each style setter that changes
 * something builds the shown style anew from the wanted one and the dulled flag, so dulling can be
 * undone.
 */
#include "engine/widgets/TextBox.h"

namespace engine {
namespace {

constexpr Color DullOutline = Color::hex(0x7b6755);

}  // namespace

TextBox::TextBox(std::string text, TextStyle style)
    : style_(std::move(style)), label_(create<Label>(std::move(text), style_)) {
  label_->setAnchor({0, 0});
}

void TextBox::setText(std::string text) { label_->setText(std::move(text)); }

void TextBox::setText(std::string text, std::string_view font) {
  if (text == this->text()) return;
  setFont(font);
  setText(std::move(text));
}

void TextBox::setFont(std::string_view font) {
  if (font == style_.font) return;
  style_.font = font;
  restyle();
}

void TextBox::setColor(Color color) {
  if (color == style_.color) return;
  style_.color = color;
  restyle();
}

void TextBox::setDulled(bool dulled) {
  if (dulled == dulled_) return;
  dulled_ = dulled;
  restyle();
}

void TextBox::restyle() {
  TextStyle shown = style_;
  if (dulled_) {
    // Outlined letters turn white inside a dull outline. Letters without one take the dull colour
    // themselves, since no outline is there to show it.
    shown.color = shown.outline > 0 ? White : DullOutline;
    shown.outlineColor = DullOutline;
  }
  label_->setStyle(std::move(shown));
}

void TextBox::paint(Canvas& canvas, const DrawState& state) { label_->render(canvas, state); }

}  // namespace engine
