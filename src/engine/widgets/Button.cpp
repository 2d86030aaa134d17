/*
 * Draws a button's state and reports its taps. On render the state passed on to the widget is
 * shrunk, sunk or dulled, so that the children inherit it, and paint then undoes part of that for
 * the button's own picture. undulledTint_ carries the tint from render to paint, so it holds good
 * only within one drawing pass. Texts get their dulling separately, when setEnabled changes the
 * state.
 */
#include "engine/widgets/Button.h"

#include "engine/graphics/Canvas.h"
#include "engine/widgets/Scaling.h"
#include "engine/widgets/TextBox.h"

namespace engine {
namespace {

constexpr float PressedScale = 0.96f;
constexpr float PressedSink = 4;  // how far the children follow a pressed picture's face down
constexpr Color DullTint = Color::hex(0xf4ede2);

void dullTexts(const Node& node, bool dulled) {
  for (const NodePtr& child : node.children()) {
    if (dynamic_cast<Button*>(child.get())) continue;  // it has a state of its own
    if (auto* text = dynamic_cast<TextBox*>(child.get())) text->setDulled(dulled);
    dullTexts(*child, dulled);
  }
}

// Whole-number arithmetic that rounds down: 200 dimmed by 237 gives 47400 / 255 = 185, and 255
// leaves a channel as it is.
std::uint8_t dimmed(std::uint8_t channel, std::uint8_t by) { return channel * by / 255; }

Color dulled(Color tint) {
  return {dimmed(tint.r, DullTint.r), dimmed(tint.g, DullTint.g), dimmed(tint.b, DullTint.b),
          tint.a};
}

}  // namespace

Button::Button(Size size) : Widget(size) { setTouchMode(TouchMode::Swallow); }

void Button::setPictures(std::string_view normal, std::string_view pressed,
                         std::string_view disabled) {
  normalPicture_ = pictures().get(normal);
  pressedPicture_ = pictures().get(pressed);
  disabledPicture_ = pictures().get(disabled);
  if (normalPicture_ && size().empty()) setSize(normalPicture_->size);
}

void Button::setEnabled(bool enabled) {
  if (enabled == this->enabled()) return;
  Widget::setEnabled(enabled);
  dullTexts(*this, !enabled);
}

void Button::setEventListener(std::function<void(Widget&, int)> listener) {
  eventListener_ = std::move(listener);
}

void Button::report(TouchPhase phase) {
  Widget::report(phase);
  if (phase != TouchPhase::Ended) return;
  // Calls a copy, so that a listener may replace itself while it runs.
  if (const auto listener = eventListener_) listener(*this, static_cast<int>(phase));
}

// The sinking and the dulling are handed down to the children; `paint` takes them back from the
// button's own picture, which shows its state by itself.
void Button::render(Canvas& canvas, const DrawState& parentState) {
  DrawState state = parentState;
  undulledTint_ = state.tint;
  if (pressed()) {
    // The shift is applied in the parent's space, hence the button's own scale. Without a pressed
    // picture there is no face to follow, and only the shrinking shows.
    const float sink = pressedPicture_ ? PressedSink * scale().y : 0;
    state = scaledAbout(state, boxInParent().middle(), PressedScale, {0, -sink * PressedScale});
  }
  if (!enabled()) state.tint = dulled(state.tint);
  Widget::render(canvas, state);
}

void Button::paint(Canvas& canvas, const DrawState& state) {
  Rect box = Rect::of({}, size());
  if (pressed() && pressedPicture_) {
    // Cancels the sink for the picture: at scale 1 the children go down 4 * 0.96 = 3.84, and 4
    // units up in here are drawn as the same 3.84.
    box.y += PressedSink;
    canvas.nineSlice(*pressedPicture_, box, state);
  } else if (!enabled() && disabledPicture_) {
    Color tint = undulledTint_;
    // The colour is from before the dulling, but the alpha is the one that arrived here, so that
    // fading still works.
    tint.a = state.tint.a;
    canvas.nineSlice(*disabledPicture_, box, {state.transform, tint});
  } else if (normalPicture_) {
    canvas.nineSlice(*normalPicture_, box, state);
  }
}

}  // namespace engine
