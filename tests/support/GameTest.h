// The fixture of tests that play the whole game. Any of them fails if the game asks for a picture,
// text or sound that isn't there.
#pragma once

#include <gmock/gmock.h>

#include "economy/rewards/AchievementMgr.h"
#include "engine/base/Misses.h"
#include "support/TestGame.h"

namespace support {

class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(engine::misses(), testing::IsEmpty()); }

  static double progressOf(pell::Achievement type) {
    for (const pell::AchieveData& entry : pell::AchievementMgr::getInstance().achieves) {
      if (entry.info->type == type) return entry.progress;
    }
    throw std::runtime_error("there is no such achievement");
  }

  TestGame game;
};

}  // namespace support
