/*
 * Places the visible children before each drawing and shrinks the whole drawing if they are too
 * wide. The children keep their own scale; only the state passed on changes.
 */
#include "engine/widgets/Row.h"

#include "engine/widgets/Scaling.h"

namespace engine {
namespace {

float fraction(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

// Rotation is left out, so that a wobbling icon doesn't shake its neighbours.
float widthOf(const Node& node) { return node.size().width * std::abs(node.scale().x); }

}  // namespace

Row::Row(Size size, float gap, Align align) : Widget(size), gap_(gap), align_(align) {}

float Row::arrange() {
  // Starts one gap short, as gaps lie only between children: widths 30 and 50 with gap 10 make 90,
  // and a centred row of 100 starts them at 5.
  float width = -gap_;
  for (const NodePtr& child : children()) {
    if (child->visible()) width += widthOf(*child) + gap_;
  }
  float left = (size().width - width) * fraction(align_);
  for (const NodePtr& child : children()) {
    if (!child->visible()) continue;
    child->setX(left + widthOf(*child) * child->anchor().x);
    left += widthOf(*child) + gap_;
  }
  return width;
}

void Row::render(Canvas& canvas, const DrawState& parentState) {
  if (!visible()) return;
  const float width = arrange();
  const Size room = size();
  if (room.width <= 0 || width <= room.width) return Widget::render(canvas, parentState);
  // Scaling about the aligned point brings the overflow back in: 200 centred in 100 starts at -50,
  // and halving about 50 moves that to 0.
  const Point pivot = toParent().apply({room.width * fraction(align_), room.height / 2});
  Widget::render(canvas, scaledAbout(parentState, pivot, room.width / width));
}

}  // namespace engine
