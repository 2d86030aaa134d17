// The text of a layout: a label as a widget.
#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextBox : public Widget {
 public:
  explicit TextBox(std::string text = {}, TextStyle style = {});

  const std::string& text() const { return label_->text(); }
  void setText(std::string text);
  // Changes the font only when it also changes the text.
  void setText(std::string text, std::string_view font);

  const TextStyle& style() const { return style_; }
  void setFont(std::string_view font);
  void setColor(Color color);
  // Greys the lettering, as on a disabled button, without forgetting its colours.
  void setDulled(bool dulled);

  // The box that the text wraps in and shrinks to fit. A side of 0 follows the text.
  void setSize(Size box) override { label_->setSize(box); }
  Size size() const override { return label_->size(); }

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  void restyle();

  TextStyle style_;
  bool dulled_ = false;
  std::shared_ptr<Label> label_;
};

}  // namespace engine
