// Text drawn from cached glyphs, anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Typeset;

enum class Align { Start, Middle, End };  // left to right, or top to bottom

struct TextStyle {
  std::string font;  // a name known to `fonts()`; "" is the fallback face
  float size = 12;
  Color color;
  float outline = 0;  // how far the outline reaches beyond the glyphs
  Color outlineColor = Black;
  float drop = 0;  // a copy of the outline this far below, which seats the text
  Align across = Align::Start;
  Align down = Align::Start;
  bool wraps = true;  // false keeps each line whole and shrinks it to the box's width
};

class Label : public Node {
 public:
  explicit Label(std::string text = {}, TextStyle style = {});
  ~Label() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Changes the font only when it also changes the text.
  void setText(std::string text, std::string_view font);

  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  void setFont(std::string_view font);
  void setColor(Color color) { style_.color = color; }
  void setOutline(Color color, float width);
  void setAlignment(Align across, Align down);

  // The box that the text wraps in and shrinks to fit. A side of 0 follows the text.
  void setSize(Size box) override;
  Size size() const override;

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;
  virtual const std::string& shownText() const { return text_; }
  virtual Color shownColor() const { return style_.color; }

 private:
  // Made when it is needed, so a hidden counter that changes costs next to nothing.
  const Typeset& layout() const;
  void forgetLayout() { fontsRevision_ = 0; }

  std::string text_;
  TextStyle style_;
  mutable std::unique_ptr<Typeset> layout_;
  mutable unsigned fontsRevision_ = 0;  // that the layout was made with
};

}  // namespace engine
