// Text drawn from cached glyphs, anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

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

  const std::string& text() const;
  void setText(std::string text);
  // Changes the font only when it also changes the text.
  void setText(std::string text, std::string_view font);

  const TextStyle& style() const;
  void setStyle(TextStyle style);
  void setFont(std::string_view font);
  void setColor(Color color);
  void setOutline(Color color, float width);
  void setAlignment(Align across, Align down);

  // The box that the text wraps in and shrinks to fit. A side of 0 follows the text.
  void setSize(Size box) override;
  Size size() const override;
};

}  // namespace engine
