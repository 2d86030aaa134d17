// Keeps its visible children side by side as their widths change, as a coin stays beside its
// price. What is wider than the row shrinks to fit.
#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Row : public Widget {
 public:
  // A row without a width lines up about its position and never shrinks.
  explicit Row(Size size = {}, float gap = 0, Align align = Align::Middle);

  // Sets the children's x, which drawing does by itself. Answers the width that they take.
  float arrange();
  void render(Canvas& canvas, const DrawState& parentState) override;

 private:
  float gap_;
  Align align_;
};

}  // namespace engine
