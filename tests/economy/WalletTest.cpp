/*
 * Checks the clockwork of the wallet: income, the safe that refills with time, timed quests and
 * the automatic display. Tests set the wallet's public fields, let time pass by ticks, by moving
 * the clock or by reopening, and then read the fields again or the notes that the screen took.
 * told() hands over the notes taken since it was last asked, so a second check sees new ones
 * alone.
 */
#include <climits>

#include "economy/EconomyFixture.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"

namespace pell {

using testing::ElementsAre;

class Wallet : public Economy {};

TEST_F(Wallet, NothingTicksBeforeTheStartAndTheGameOutlivesItsScreen) {
  wallet().isStarted = false;
  tick(5);
  EXPECT_EQ(wallet().gem, 0);

  int redraws = 0;
  {
    // The screen dies at the end of this block without being detached, and the ticks that follow
    // must not touch it.
    NotingScreen shortLived;
    wallet().Init(&shortLived);
    wallet().SetUpdateMyInfoCallBack([&](double) { ++redraws; });
    wallet().GameStart();
    tick();
  }
  tick(9, 1.5f);
  EXPECT_EQ(redraws, 3);  // the stores' income, the time away, the sales
  // Ten ticks pay 10 each, because a frame of 1.5 seconds still pays the store's income once.
  EXPECT_EQ(wallet().gem, 100);
}

TEST_F(Wallet, CashStopsAtTheTopAndThemesFallIntoFourGrades) {
  wallet().addCash(10.9);
  EXPECT_EQ(wallet().cash, 10);
  wallet().addCash(INT_MAX);
  EXPECT_EQ(wallet().cash, INT_MAX);

  std::string grades;
  for (wallet().themaUID = 1; wallet().themaUID <= 10; ++wallet().themaUID) {
    grades += std::to_string(wallet().GetThemaGradeIndex());
  }
  EXPECT_EQ(grades, "0001122233");
}

TEST_F(Wallet, TheSafeStartsFullAndThenRefillsOneChargeAPeriod) {
  tick(700);
  EXPECT_EQ(wallet().safeBoxCount, 5);
  wallet().safeBoxCount = 3;
  tick(599);
  // Time spent with a full safe isn't saved up: the charge comes 600 seconds after the safe
  // stopped being full, not sooner.
  EXPECT_EQ(wallet().safeBoxCount, 3);
  tick();
  EXPECT_EQ(wallet().safeBoxCount, 4);
  EXPECT_THAT(told(), ElementsAre("safe"));
}

TEST_F(Wallet, TheSafeCatchesUpAtTheStart) {
  const struct {
    int away, storedLeft, charges, left;
  } cases[] = {
      {1300, 600, 3, 500},
      {1300, 50, 4, 550},
      {9000, 50, 5, 600},
      {-5000, 50, 1, 50},
  };
  // With 50 seconds left, 1300 seconds bring charges at 50, 650 and 1250, which makes 1 + 3 = 4
  // and leaves 550. A full safe goes back to 600, and a clock set back changes nothing.
  for (const auto& c : cases) {
    wallet().safeBoxCount = 1;
    wallet().SaveMyInfo();
    engine::preferences().setInteger("safeBoxTime", support::TestRuntime::StartOfClock);
    engine::preferences().setInteger("safeBoxRemainTime", c.storedLeft);
    reopen(c.away);
    EXPECT_EQ(wallet().safeBoxCount, c.charges) << c.away;
    EXPECT_EQ(wallet().safeBoxLeft, c.left) << c.away;
  }

  runtime.put("Table/GameDataTable.json", R"({"safeBoxChargeTime": 0})");
  reopen(1);
  EXPECT_EQ(wallet().safeBoxCount, 5);
}

TEST_F(Wallet, APauseAnnouncesWhenTheSafeWillBeFullAndAResumeCatchesUp) {
  wallet().Pause();  // a full safe has nothing to announce
  wallet().rebirthLevel = 2;
  wallet().safeBoxCount = 3;
  wallet().safeBoxLeft = 100;
  wallet().Pause();
  EXPECT_EQ(argumentsOf("SetLocalPush"), (Arguments{"Safe is full", 0, 1800}));

  engine::wallClock().advance(650);
  wallet().Resume();
  // The first 100 seconds complete the fourth charge, and the other 550 leave 50 of the next 600.
  EXPECT_EQ(wallet().safeBoxCount, 4);
  EXPECT_EQ(wallet().safeBoxLeft, 50);
}

TEST_F(Wallet, ATimedQuestIsWonBySalesMadeWhileItRuns) {
  products().AddDisplayProduct(1);
  product(1001).stock = 99;
  wallet().decoBuff = 0;
  // Gold owned before the start must not count towards the 16.
  wallet().gold = 1e9;
  wallet().StartStageQuest(&quest(2), nullptr);  // 16 gold in 3 seconds; a sale of 8 every 2
  tick(3);
  EXPECT_FALSE(quest(2).cleared);
  tick();  // the second after the clock showed 0 still counts
  EXPECT_THAT(told(),
              ElementsAre("quest tick", "quest tick", "quest tick", "deco list", "won", "end won"));
  EXPECT_EQ(argumentsOf("ZQ_send73qEvent"), (Arguments{"task", "&reset=0&taskid=2"}));
  reopen();
  EXPECT_TRUE(quest(2).cleared);
}

TEST_F(Wallet, ATimedQuestEndsEarlyAtItsGoalAndFailsWithoutIt) {
  const auto onFail = [&] { screen.notes.push_back("callback"); };
  wallet().StartStageQuest(&quest(2), onFail);
  tick(9);
  EXPECT_THAT(told(), ElementsAre("quest tick", "quest tick", "quest tick", "callback", "lost",
                                  "end lost"));
  EXPECT_FALSE(quest(2).cleared);

  wallet().StartStageQuest(&quest(2), onFail);
  // Reaching the goal ends the quest at the next tick, although its three seconds aren't over.
  wallet().stageQuestGold = 16;
  tick(9);
  EXPECT_THAT(told(), ElementsAre("quest tick", "deco list", "won", "end won"));
  EXPECT_EQ(wallet().stageQuestLeft, 0);
}

TEST_F(Wallet, AutoDisplayRunsForItsLevelsTime) {
  wallet().StartAutoDisplay();
  tick(9);
  EXPECT_THAT(told(), ElementsAre("Auto for 3", "auto tick", "auto tick", "auto end"));
  wallet().autoDisplayADLevel = 2;  // not in the table
  wallet().StartAutoDisplay();
  EXPECT_EQ(wallet().autoDisplayLeft, 0);
}

}  // namespace pell
