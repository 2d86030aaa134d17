/*
 * Follows the game from its launch over the title screen to play, and on to reopening and
 * teardown. The tests start games of their own, since what they check depends on the state at
 * launch: the device language, the stored preferences or a replaced table. Those that look at the
 * title itself ask the game to stay there. The results are read from the game's singletons, the
 * preferences and the nodes on show.
 */
#include <gmock/gmock.h>

#include "app/NativeEntry.h"
#include "app/Teardown.h"
#include "core/CGameShare.h"
#include "core/frame/CFrameMgr.h"
#include "core/util/Calendar.h"
#include "drive/Stats.h"
#include "economy/MyStorePlayMainMgr.h"
#include "engine/graphics/Sprite.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/LoadingBar.h"
#include "platform/JavaBridge.h"
#include "platform/ZQMgr.h"
#include "support/TestGame.h"

using namespace engine;
using namespace pell;
using support::TestGame;

namespace {

TEST(StartUp, TheBarFillsAStepAFrameAndThenThePlayScreenOpensWithNothingMissing) {
  TestGame game({.stayOnTitle = true});
  EXPECT_EQ(game.activity().callsOf("LoginGoogle").size(), 1u);
  const auto& bar = dynamic_cast<LoadingBar&>(game.node("loading_bar"));
  // Runs 31 times, for 0 to 30 inclusive: step 15 sees 50 percent, and the full bar is still a
  // frame of the loading screen.
  for (int step = 0; step <= 30; ++step) {
    // An ASSERT, because bar refers to a node of the loading screen and must not be read once that
    // has gone.
    ASSERT_EQ(CFrameMgr::getInstance().frameType(), CFrameMgr::eFRAME_TYPE::Loading);
    EXPECT_NEAR(bar.percent(), step * 100.0 / 30, 0.01);
    game.step();
  }
  EXPECT_EQ(CFrameMgr::getInstance().frameType(), CFrameMgr::eFRAME_TYPE::Play);
  game.wait(1);
  EXPECT_FALSE(game.sees("loading_bar"));
  EXPECT_THAT(Stats::gather().missing, testing::IsEmpty());
}

TEST(StartUp, TheTitleIsInTheStoredLanguageOrElseTheDevices) {
  // A stored -1 means that nothing was chosen, so the device decides. A stored 3 wins over a
  // Korean device, but 5 is not accepted and the Japanese device gives 4.
  const struct {
    const char* device;
    int stored;
    int chosen;
    const char* title;
    const char* font;
  } cases[] = {
      {"fr", -1, 1, "title_eng.png", "BMJUA_ttf.ttf"},
      {"ko", -1, 0, "title_kor.png", "BMJUA_ttf.ttf"},
      {"zh", -1, 2, "title_chi_kan.png", ""},
      {"ko", 3, 3, "title_chi_bun.png", ""},
      {"ja", 5, 4, "title_jpn.png", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.title);
    // The preference is written before the launch, since the language is settled while the game
    // starts. The number that was settled on is stored again, as the last check shows.
    TestGame game({.deviceLanguage = row.device,
                   .beforeLaunch = [&] { preferences().setInteger("local", row.stored); },
                   .stayOnTitle = true});
    ASSERT_TRUE(pictures().find(row.title));
    EXPECT_EQ(dynamic_cast<Sprite&>(game.node("title")).picture(), pictures().find(row.title));
    EXPECT_EQ(CGameShare::getInstance().fontName, row.font);
    EXPECT_EQ(preferences().integer("local"), row.chosen);
  }
}

TEST(StartUp, DailyAllowancesAreRenewedWhenTheDayOfTheMonthDiffers) {
  TestGame game;
  EXPECT_EQ(preferences().integer("TimeAutoDisplay"), 1);
  // From 14 January: the same day, 14 February, 15 February.
  for (const auto& [daysClosed, rewardsLeft] : {std::pair{0, 3}, {31, 3}, {1, 10}}) {
    // Set back to 3 in each round, so that a 10 can come from nothing but a renewal. After 31 days
    // the day of the month is 14 again and the 3 stays.
    preferences().setInteger("TimeCashRewardCount", 3);
    game.reopen(daysClosed * SecondsPerDay);
    EXPECT_EQ(preferences().integer("TimeCashRewardCount"), rewardsLeft) << daysClosed;
  }
}

TEST(StartUp, TheActivitysAnswersReachTheEconomy) {
  TestGame game;
  EXPECT_TRUE(wallet().isLogin) << "the title screen logs in";
  JavaBridge::getInstance().CallbackIsLogin(false);
  EXPECT_FALSE(wallet().isLogin);
}

TEST(StartUp, ASecondNativeEntryTearsTheGameDown) {
  const TestGame game;
  nativeEntry();
  // findInstance can report that there is no instance, which makes it fit to check a teardown.
  EXPECT_FALSE(CGameShare::findInstance());
  EXPECT_FALSE(CFrameMgr::findInstance());
  EXPECT_TRUE(ZQMgr::findInstance()) << "it lives until the process ends";
  resetGame();
  EXPECT_FALSE(pictures().find("title_eng.png"));
}

TEST(StartUp, AbsurdCrowdsInATableDoNotHoldUpTheOpening) {
  // The numbers are the largest that a signed 32-bit integer holds, so adding to them would
  // overflow and looping up to them would take far too long.
  TestGame game({.data = {{"system.json", R"({"guest_outside_limit": 2147483647,
      "passby_customer_limit": 2147483647, "count_prepared_customer": 2147483647})"}}});
  EXPECT_THAT(Stats::gather().characters, testing::SizeIs(testing::Le(300)));
}

TEST(StartUp, AGameThatEndsLeavesNoNodeAlive) {
  const int before = Node::liveCount();
  // The temporary game is destroyed at the end of this statement, before the nodes are counted
  // again.
  TestGame().wait(5);
  EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
