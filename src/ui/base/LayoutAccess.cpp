/*
 * Finds a node by name and kind and applies one change to it. The helpers go through child, which
 * records a miss and answers null when nothing fits, so a layout lacking a node costs a record and
 * not a crash. Those that return the node pass that null on, and callers must check it before use.
 */
#include "ui/base/LayoutAccess.h"

#include "core/CGameShare.h"
#include "core/sound/SoundMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "engine/base/Misses.h"
#include "engine/widgets/LoadingBar.h"

namespace pell {
using namespace engine;

namespace {

constexpr int StarsInRow = 5;

// Applies the change when the node is there.
template <class T, class Change>
T* with(T* node, Change change) {
  // The node comes back whether or not it was there, so a helper can return the result directly.
  if (node) change(*node);
  return node;
}

}  // namespace

void LayoutAccess::recordMissingNode(Name name) { recordMiss("node", name); }

Widget* LayoutAccess::onTap(Name name, std::function<void()> handler, Root root) {
  return with(child<Widget>(name, root), [&](Widget& widget) {
    widget.setTapListener([handler = std::move(handler)] {
      // The sound comes before the handler, which may go on to change or close the view.
      playSound(Sound::Tap);
      handler();
    });
  });
}

// The listener gets the touch phase and decides for itself what counts as a tap; no sound is
// played here.
Button* LayoutAccess::addBtnFunc(Name name, TouchListener listener, Root root) {
  return with(child<Button>(name, root),
              [&](Button& button) { button.setTouchListener(std::move(listener)); });
}

Button* LayoutAccess::addBtnClickFunc(Name name, std::function<void(Widget&)> listener, Root root) {
  return with(child<Button>(name, root), [&](Button& button) {
    // The button holds this listener itself, so the reference to it is good whenever the listener
    // runs.
    button.setTapListener([&button, listener = std::move(listener)] { listener(button); });
  });
}

Button* LayoutAccess::addBtnCSSFunc(Name name, std::function<void(Widget&, int)> listener,
                                    Root root) {
  return with(child<Button>(name, root),
              [&](Button& button) { button.setEventListener(std::move(listener)); });
}

Button* LayoutAccess::setBtnCallName(Name name, std::string callbackName, Root root) {
  return with(child<Button>(name, root),
              [&](Button& button) { button.setCallbackName(std::move(callbackName)); });
}

Button* LayoutAccess::setBtnCallNameFunc(Name name, std::string callbackName,
                                         TouchListener listener, Root root) {
  // Each of the two calls looks the button up for itself, so a missing one is recorded twice.
  setBtnCallName(name, std::move(callbackName), root);
  return addBtnFunc(name, std::move(listener), root);
}

TextBox* LayoutAccess::setText(Name name, std::string text, Root root) {
  return with(child<TextBox>(name, root), [&](TextBox& box) {
    // The font name is read at each call, so a text set after a change of language gets the new
    // font.
    box.setText(std::move(text), CGameShare::getInstance().fontName);
  });
}

TextBox* LayoutAccess::setText(Name name, TextId text, Root root) {
  return setText(name, localized(text), root);
}

void LayoutAccess::setTexts(std::initializer_list<std::pair<Name, TextId>> texts, Root root) {
  // A missing name doesn't stop the rest of the list.
  for (const auto& [name, text] : texts) setText(name, text, root);
}

TextBox* LayoutAccess::setTextColor(Name name, Color color, Root root) {
  return with(child<TextBox>(name, root), [&](TextBox& box) { box.setColor(color); });
}

void LayoutAccess::setLocalFont(Name name, std::string_view font, Root root) {
  // setText hands the box the shared font along with the words, so a font of its own is to be set
  // after the text.
  if (auto* box = child<TextBox>(name, root)) box->setFont(font);
}

void LayoutAccess::setProgress(Name name, float percent, Root root) {
  // The percentage runs from 0 to 100 and is passed on as it is, without a clamp.
  if (auto* bar = child<LoadingBar>(name, root)) bar->setPercent(percent);
}

void LayoutAccess::setProgress(Name name, double part, double whole, Root root) {
  // 30 of 120 gives 25, and 150 of 120 is held at 100. A whole of zero or less gives 0 and avoids
  // the division. Only the upper end is held, so a negative part stays negative.
  setProgress(name, whole > 0 ? static_cast<float>(std::min(part / whole, 1.0) * 100) : 0, root);
}

Sprite* LayoutAccess::setSpriteFrameName(Name name, std::string_view picture, Root root) {
  return with(child<Sprite>(name, root), [&](Sprite& sprite) { sprite.setPicture(picture); });
}

Sprite* LayoutAccess::setSpriteVisible(Name name, bool visible, Root root) {
  // The node must be a sprite; setNodeVisible takes any kind.
  return with(child<Sprite>(name, root), [&](Sprite& sprite) { sprite.setVisible(visible); });
}

Sprite* LayoutAccess::setSpriteAction(Name name, const Action& action, Root root) {
  return with(child<Sprite>(name, root), [&](Sprite& sprite) { sprite.run(action); });
}

void LayoutAccess::setNodeAction(Name name, const Action& action, Root root) {
  if (Node* node = child(name, root)) node->run(action);
}

void LayoutAccess::setNodeVisible(Name name, bool visible, Root root) {
  if (Node* node = child(name, root)) node->setVisible(visible);
}

void LayoutAccess::setWidgetEnabled(Name name, bool enabled, Root root) {
  // Works for any widget, buttons included.
  if (auto* widget = child<Widget>(name, root)) widget->setEnabled(enabled);
}

void LayoutAccess::setStars(Name prefix, int lit, Root root) {
  for (int star = 1; star <= StarsInRow; ++star) {
    // With the prefix "star" and 3 lit, star1 to star3 show and star4 and star5 hide. Zero or less
    // hides the whole row, and 5 or more shows it all. Each star is set either way, so a row can
    // be reused for a lower count.
    setNodeVisible(std::string(prefix) + std::to_string(star), star <= lit, root);
  }
}

}  // namespace pell
