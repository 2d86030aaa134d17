// The switch that lets the Decorate tab work through its quests by itself.
#pragma once

#include "ui/base/LayoutAccess.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

class AutoDecoButton : public LayoutView {
 public:
  explicit AutoDecoButton(engine::Node& layout);

  void showLabels();
  // The first two themes are built by hand.
  void showIfEarned();
  void setOn(bool on);
  void OnAutoDecoButton();

 private:
  CNSpineEffect::Ptr glow_;
  CNSpineEffect::Ptr working_;
};

}  // namespace pell
