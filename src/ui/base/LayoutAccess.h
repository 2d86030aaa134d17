// Acts on the nodes of a layout by name. Each helper looks under `root`, or under the owner's whole
// layout when none is given, and does nothing when the node is absent or of another kind.
#pragma once

#include <concepts>

#include "core/text/TextId.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"

namespace pell {

class LayoutAccess {
 public:
  using Name = std::string_view;
  using Root = engine::Node*;
  using TouchListener = std::function<void(engine::Widget&, engine::TouchPhase)>;

  virtual ~LayoutAccess() = default;

  // None, and a recorded miss, when there is no such node of that kind.
  template <class T = engine::Node>
  T* child(Name name, Root root = nullptr) {
    T* node = dynamic_cast<T*>((root ? *root : searchRoot()).find(name));
    if (!node) recordMissingNode(name);
    return node;
  }

  // Runs the handler when the finger lifts inside the widget, after the tap sound.
  engine::Widget* onTap(Name name, std::function<void()> handler, Root root = nullptr);
  template <std::derived_from<LayoutAccess> Owner>
  engine::Widget* onTap(Name name, void (Owner::*handler)(), Root root = nullptr) {
    return onTap(
        name, [owner = static_cast<Owner*>(this), handler] { (owner->*handler)(); }, root);
  }
  // A family of buttons, each to its own handler of the owner: this view, or the screen that holds
  // it. The owner outlives its buttons.
  template <class Owner>
  void onTaps(Owner& owner, std::initializer_list<std::pair<Name, void (Owner::*)()>> taps) {
    for (const auto& [name, handler] : taps) onTap(name, [&owner, handler] { (owner.*handler)(); });
  }
  engine::Button* addBtnFunc(Name name, TouchListener listener, Root root = nullptr);
  // A tap without the sound.
  engine::Button* addBtnClickFunc(Name name, std::function<void(engine::Widget&)> listener,
                                  Root root = nullptr);
  engine::Button* addBtnCSSFunc(Name name, std::function<void(engine::Widget&, int)> listener,
                                Root root = nullptr);
  engine::Button* setBtnCallName(Name name, std::string callbackName, Root root = nullptr);
  engine::Button* setBtnCallNameFunc(Name name, std::string callbackName, TouchListener listener,
                                     Root root = nullptr);

  // The text comes with the current language's font.
  engine::TextBox* setText(Name name, std::string text, Root root = nullptr);
  engine::TextBox* setText(Name name, TextId text, Root root = nullptr);
  void setTexts(std::initializer_list<std::pair<Name, TextId>> texts, Root root = nullptr);
  engine::TextBox* setTextColor(Name name, engine::Color color, Root root = nullptr);
  void setLocalFont(Name name, std::string_view font, Root root = nullptr);

  void setProgress(Name name, float percent, Root root = nullptr);
  // Nothing of nothing is an empty bar.
  void setProgress(Name name, double part, double whole, Root root = nullptr);

  engine::Sprite* setSpriteFrameName(Name name, std::string_view picture, Root root = nullptr);
  engine::Sprite* setSpriteVisible(Name name, bool visible, Root root = nullptr);
  engine::Sprite* setSpriteAction(Name name, const engine::Action& action, Root root = nullptr);

  void setNodeAction(Name name, const engine::Action& action, Root root = nullptr);
  void setNodeVisible(Name name, bool visible, Root root = nullptr);
  void setWidgetEnabled(Name name, bool enabled, Root root = nullptr);
  // Of the nodes "<prefix>1" to "<prefix>5", shows the first `lit`.
  void setStars(Name prefix, int lit, Root root = nullptr);

 protected:
  virtual engine::Node& searchRoot() = 0;

 private:
  static void recordMissingNode(Name name);
};

// The same helpers on a layout that somebody else owns, and that outlives the view.
class LayoutView : public LayoutAccess {
 public:
  explicit LayoutView(engine::Node& root) : root_(root) {}

 protected:
  engine::Node& searchRoot() override { return root_; }

 private:
  engine::Node& root_;
};

}  // namespace pell
