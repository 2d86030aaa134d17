// Sends the picture of a reward to where the player will find it.
#pragma once

#include "core/CGameShare.h"
#include "screens/FlyEffects.h"

namespace pell {

// A place on the top or the bottom bar, by its distance from the middle.
struct Destination {
  bool onTop = true;
  float x = 0;

  engine::Point point() const {
    constexpr float Inset = 43;
    const CGameShare& share = CGameShare::getInstance();
    return (onTop ? share.top : share.bottom) +
           engine::Point{x, onTop ? -Inset : Inset} * share.uiScale;
  }
};

namespace To {
constexpr Destination Gold{true, -240}, Gems{true, -92}, Cash{true, 205};
constexpr Destination ProductsTab{false, -170}, RegularsTab{false, 170};
}  // namespace To

struct RewardFlight {
  std::string picture;
  Destination destination;
  float endScale = 0.5f;

  void launch(engine::Point from, int z, int tagBase = 0) const {
    GetRewardMoveEffectUI::CreateEffect(picture, from, destination.point(), endScale, {}, tagBase)
        ->launch(z);
  }
};

}  // namespace pell
