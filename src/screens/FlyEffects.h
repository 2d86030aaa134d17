// Pictures that fly along a curve from where something was earned or built to where it goes, and
// then remove themselves. Points are in the play frame's space.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class FlyEffectUI : public CGameUI {
 public:
  // Adds the picture, in the UI scale, and the effect itself to the play frame or another parent.
  void launch(int z, engine::Node* parent = nullptr);

 protected:
  // The curve leaves `from` straight up or down, pulled toward the height `pull`.
  engine::Action fly(std::string_view picture, engine::Point from, engine::Point to, float pull,
                     float seconds, std::function<void()> onEnd);
  void end();

 private:
  std::function<void()> onEnd_;
};

// A reward on its way to its counter, where it pulses.
class GetRewardMoveEffectUI : public FlyEffectUI {
 public:
  static std::shared_ptr<GetRewardMoveEffectUI> CreateEffect(std::string_view picture,
                                                             engine::Point from, engine::Point to,
                                                             float scale,
                                                             std::function<void()> onEnd = {},
                                                             int tagBase = 0);
};

// A decoration on its way from its row to the shop floor.
class BuildDecoMoveEffectUI : public FlyEffectUI {
 public:
  static std::shared_ptr<BuildDecoMoveEffectUI> CreateEffect(std::string_view picture,
                                                             engine::Point from, engine::Point to,
                                                             std::function<void()> onEnd);
};

// Makes a node appear where it stands: it fades in, swells a little too far and settles.
void swellIn(engine::Node& node);

}  // namespace pell
