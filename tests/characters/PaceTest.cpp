// Walking paces that a mistyped character table could ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "support/TestGame.h"

namespace pell {
namespace {

// The shipped characters, every one of them given the same pace.
std::string charactersWalkingAt(long long pace) {
  // Reads the whole shipped file and rewrites each integer "speed", with or without a minus sign.
  // A record without that field is left as it is.
  std::ostringstream shipped;
  shipped << std::ifstream(PELL_BAKED_DATA "/character.json").rdbuf();
  return std::regex_replace(shipped.str(), std::regex(R"("speed"\s*:\s*-?[0-9]+)"),
                            "\"speed\": " + std::to_string(pace));
}

TEST(Pace, NoPaceInTheTableTakesAFigureOffTheGround) {
  // The two ends of the 32-bit range, where a step could overflow or leap over the street, and the
  // values around standing still.
  for (const long long pace : {-2147483648LL, -1LL, 0LL, 2147483647LL}) {
    SCOPED_TRACE(testing::Message() << "pace " << pace);
    support::TestGame game({.data = {{"character.json", charactersWalkingAt(pace)}}});
    int strollersSeen = 0;
    // 360 looks a quarter second apart cover 90 seconds, close enough together to catch a figure
    // that strays and comes back.
    for (int look = 0; look < 4 * 90; ++look) {
      game.wait(0.25);
      for (const auto& character : CCharMgr::getInstance().getCharacters()) {
        // The comparison adds 1 or 0. A stroller is counted again at each look, so the sum says
        // that some were seen, not how many there were.
        strollersSeen += character->getType() == CharType::Stroller;
        const Block block = character->getBlockPoint();
        ASSERT_TRUE(OutsideGrid::contains(block))
            << character->getAiName() << " at " << block.x << ", " << block.y;
      }
    }
    // Without this the test would pass on an empty street.
    EXPECT_GT(strollersSeen, 0);
  }
}

}  // namespace
}  // namespace pell
