// The running world without the play screen, whose panels would cover it and take its touches.
#pragma once

#include "drive/Driver.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "world/CGameMgr.h"

namespace pell {

// The world moves over first, because whatever is left in the old scene is stopped with it.
inline void showWorldAlone(Driver& game) {
  const auto scene = engine::create<engine::Scene>();
  CGameMgr::getInstance().attachTo(*scene);
  engine::director().present(scene);
  game.step();
}

}  // namespace pell
