// The effects that celebrate a new level or grade.
#pragma once

#include "ui/base/CGameUI.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

namespace Effect {
constexpr EffectId Promotion{3010};
constexpr EffectId NewStar{3011};
constexpr EffectId Spotlight{4002};
constexpr EffectId LevelGained{5002};
}  // namespace Effect

// Plays a burst on the place of the star of that grade, and then calls `onEnd`.
inline void burstOverStar(CGameUI& ui, int grade, std::function<void()> onEnd) {
  const auto burst = playEffect(Effect::NewStar, ui.child("Node_star" + std::to_string(grade)));
  if (!burst) return onEnd();
  burst->SetAnimationEndCallBack(ui.whileAlive(std::move(onEnd)));
}

}  // namespace pell
