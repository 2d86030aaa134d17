#include "popups/quests/CloudEffectUI.h"

namespace pell {

void CloudEffectUI::loadClouds(std::string_view file) {
  loadLayout(file, Dim::Standard).onLastFrame(whileAlive([this] { OnEnd(); }));
}

void CloudEffectUI::OnEnd() {
  if (const auto callback = onEnd_) callback();  // a copy: it may set another
}

void CloudOutEffectUI::OnEnd() {
  CloudEffectUI::OnEnd();
  SetEnableUI(false);
}

}  // namespace pell
