/*
 * Drives the button that turns automatic decoration on and off. The state itself lives in
 * PellDecoMgr; setOn brings the effects, the caption and that state into line, whether a tap or
 * the play screen asks for it.
 */
#include "screens/play/AutoDecoButton.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {

namespace Text {
constexpr TextId AutoDeco{2300};
constexpr TextId AutoDecoWorking{2301};
}  // namespace Text

namespace Effect {
constexpr EffectId AutoDecoOff{105};
constexpr EffectId AutoDecoOn{106};
constexpr EffectId AutoDecoWorking{107};
}  // namespace Effect

// The second effect is started but hidden, so setOn has only to show it.
AutoDecoButton::AutoDecoButton(engine::Node& layout)
    : LayoutView(layout),
      glow_(playEffect(Effect::AutoDecoOff, child("Node_spine_auto_deco"))),
      working_(playEffect(Effect::AutoDecoWorking, child("Node_auto_deco2"))) {
  if (working_) working_->setVisible(false);
  setNodeVisible("auto_deco_txt2", false);
  onTap("auto_deco_button", &AutoDecoButton::OnAutoDecoButton);
}

void AutoDecoButton::showLabels() {
  setTexts({{"auto_deco_txt", Text::AutoDeco}, {"auto_deco_txt2", Text::AutoDecoWorking}});
}

// Theme 3 is the first to show the button.
void AutoDecoButton::showIfEarned() { setNodeVisible("Node_auto_deco", wallet().themaUID > 2); }

void AutoDecoButton::setOn(bool on) {
  if (glow_) glow_->play(on ? Effect::AutoDecoOn : Effect::AutoDecoOff);
  if (working_) working_->setVisible(on);
  setNodeVisible("auto_deco_txt2", on);
  PellDecoMgr::getInstance().setAutoDeco(on);
}

// Asking the manager, not a copy kept here, keeps the toggle right after setOn was called from
// elsewhere.
void AutoDecoButton::OnAutoDecoButton() { setOn(!PellDecoMgr::getInstance().isAutoDeco()); }

}  // namespace pell
