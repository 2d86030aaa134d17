/*
 * Checks what stores earn, cost and offer, by setting levels or buffs directly, ticking the game
 * and reading the gems that arrived. setLevel has to recalculate margins and costs, because it
 * writes the level straight into the store, and gemsOfATick empties the gems first, so its result
 * is the income of one tick.
 */
#include "economy/EconomyFixture.h"
#include "engine/system/Clock.h"

namespace pell {

using testing::Contains;
using testing::ElementsAre;

class Stores : public Economy {
 protected:
  static void setLevel(unsigned uid, double level) {
    store(uid).level = level;
    stores().MakeAllMargin();
    stores().MakeAllUpgradeCost();
  }
  double gemsOfATick(float seconds = 1) {
    wallet().gem = 0;
    tick(1, seconds);
    return wallet().gem;
  }
};

TEST_F(Stores, LevelsRaiseMarginCostAndCrowd) {
  // A level costs ten times its number, so ten levels cost 10 + 20 + ... + 100 = 550.
  EXPECT_EQ(stores().GetTotalUpgradeCost(&store(1), 10), 550);
  setLevel(1, 15);
  EXPECT_EQ(store(1).margin, 80);
  EXPECT_EQ(store(1).upgradeCost, 150);
  EXPECT_EQ(stores().GetOpenLevelIndex(1), 1);
  setLevel(1, 31);
  EXPECT_EQ(stores().GetOpenLevelIndex(1), 0);
}

TEST_F(Stores, OpenStoresPayOnTheirOwnPeriodsAndBuffsMultiply) {
  setLevel(2, 1);
  EXPECT_EQ(gemsOfATick(), 10);
  EXPECT_EQ(gemsOfATick(), 110);
  EXPECT_EQ(achievements().GetAchieveData(10)->progress, 120);

  wallet().rebirthLevel = 21;
  wallet().StartStoreBuff();
  wallet().StartAdGemBuff(0.25f);  // the stores go by the table's 0.5
  // 1.5 comes from the gem buff, one 2 from the store buff and the other from rebirth level 21,
  // which alone remains after the reset below.
  EXPECT_EQ(gemsOfATick(), 10 * 1.5 * 2 * 2);
  EXPECT_THAT(told(), ElementsAre("Up 25%"));
  stores().ResetStoreAD();
  EXPECT_EQ(gemsOfATick(), 110 * 2);
  EXPECT_EQ(wallet().gemBuffRate, 0);
  EXPECT_THAT(told(), ElementsAre("buff end"));
}

TEST_F(Stores, TheGemBuffEndsTheSecondAfterItsLast) {
  wallet().StartAdGemBuff(0.5f);
  tick(2, 1.1f);
  EXPECT_EQ(gemsOfATick(1.1f), 15);
  EXPECT_THAT(told(), Contains("buff end"));
  EXPECT_EQ(gemsOfATick(1.1f), 10);
}

TEST_F(Stores, TimeAwayIsPaidAtOnceOrParked) {
  setLevel(3, 1);  // a period of 0, which counts as 1
  constexpr double Rate = 1010;
  // Ten seconds bring nothing, 11 to 1200 are paid at once, more is parked, and three days are cut
  // to eight hours.
  const struct {
    int away;
    double paid, parked;
  } cases[] = {
      {10, 0, 0},      {11, 11, 0},           {1200, 1200, 0},
      {1201, 0, 1201}, {3 * 86400, 0, 28800}, {-3600, 0, 0},
  };
  tick();
  for (const auto& c : cases) {
    wallet().offlineGem = 0;
    // The tick below adds the missing second. For 11 it pays its own 1010 plus 11 * 1010, which is
    // 12120.
    engine::wallClock().advance(c.away - 1);
    EXPECT_EQ(gemsOfATick(), Rate + c.paid * Rate) << c.away;
    EXPECT_EQ(wallet().offlineGem, c.parked * Rate) << c.away;
  }
}

TEST_F(Stores, TheAdIsOfferedInCyclesUntilItIsPlayed) {
  tick(7);  // its timer needs more than a second, so these are three ticks
  EXPECT_THAT(screen.adShown, ElementsAre());
  tick(5);
  EXPECT_THAT(screen.adShown, ElementsAre(true, false));
  stores().PlayStoreAD();
  tick(30);
  EXPECT_THAT(screen.adShown, ElementsAre(true, false));
  stores().ResetStoreAD();
  tick(8);
  EXPECT_THAT(screen.adShown, ElementsAre(true, false, true));
}

}  // namespace pell
