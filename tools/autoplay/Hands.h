// The automatic player's only way to act on the game: real touches, at most two a second, on what
// is in view and not covered. A touch that can't be made answers false, so that an errand can be
// written as a chain and dropped when a popup gets in its way.
#pragma once

#include <string_view>

#include "drive/Driver.h"
#include "screens/play/TabBar.h"

namespace pell::autoplay {

// The top-most shown node of that name, in the interface or below `root`, which may be none.
engine::Node* shown(std::string_view name);
engine::Node* shown(std::string_view name, engine::Node* root);
// The same in the popups alone.
engine::Node* shownInPopup(std::string_view name);
// An item of the top-most list of that name, in view or not.
engine::Node* rowOf(std::string_view list, std::size_t index);

class Hands {
 public:
  static constexpr double SecondsBetweenTouches = 0.5;

  explicit Hands(Driver& game) : game_(game) {}

  // Drags the node's list first if that is what brings it into view.
  bool tap(engine::Node* node);
  bool tap(std::string_view name) { return tap(shown(name)); }
  bool open(Tab tab);
  void rest() { game_.wait(SecondsBetweenTouches); }

  int touches() const { return touches_; }

 private:
  bool scrollTo(engine::Node& node);
  void endTouch();

  Driver& game_;
  int touches_ = 0;
};

}  // namespace pell::autoplay
