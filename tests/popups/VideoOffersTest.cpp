/*
 * Plays the offers that reward a watched video, a ticket, a free use or cash, and checks what
 * reaches the wallet. The tests begin from a career with 25 cash, open an offer by its side button
 * or by coming back after an hour, and tap through its popup. The activity's manner settles how a
 * requested video ends: obliged, skipped or refused. Where a test reopens the game, the checks
 * after that show what was kept.
 */
#include <gtest/gtest.h>

#include "core/text/LocalizeTextManager.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "engine/system/Preferences.h"
#include "support/GameTest.h"

namespace pell {
namespace {

using Manner = DesktopActivity::Manner;

const ADRewardLevelUpInfo& boostLevel(int level) {
  return *RewardMgr::getInstance().GetADRewardLevelUpInfo(level);
}

class VideoOffers : public support::GameTest {
 protected:
  VideoOffers() { resumeCareer(game, {.cash = 25}); }

  void open(std::string_view sideButton) {
    game.tap(sideButton);
    game.wait(0.3);
  }
  // The second tap comes before the first one's grant.
  void tapTwice(std::string_view button) {
    game.tap(button);
    game.tap(button);
    game.wait(0.3);
  }
  void watch(std::string_view button, Manner manner = Manner::Oblige) {
    game.activity().setManner(manner);
    game.tap(button);
    game.wait(DesktopActivity::VideoSeconds + 0.3);
  }
  // Returns what was earned. The store then shuts, so that no other gems come in.
  double stayAwayAnHour() {
    game.wait(1.5);  // the time is noted each second
    // By now at least one noted time exists, from which the hour away can be reckoned.
    game.away(3600);
    EXPECT_TRUE(game.waitToSee("Button_get", 3));
    game.wait(0.3);
    PellStoreMgr::getInstance().stores.front().level = 0;
    wallet().gem = 0;
    return wallet().offlineGem;
  }
};

TEST_F(VideoOffers, OfflineEarningsWaitThroughTheBackKeyAndAreCollectedOnce) {
  const double earned = stayAwayAnHour();
  ASSERT_GT(earned, 0);
  game.back();
  game.wait(1.5);
  game.tap("Button_no");  // the question whether to quit stays on top
  EXPECT_FALSE(game.sees("Button_no"));
  tapTwice("Button_get");
  game.wait(2);
  EXPECT_FALSE(game.sees("Button_get"));
  EXPECT_EQ(wallet().gem, earned);
  // Reopening would bring the earnings back if the collection had not been saved or offlineGem had
  // not been cleared.
  game.reopen();
  EXPECT_EQ(wallet().gem, earned);
  EXPECT_EQ(wallet().offlineGem, 0);
}

TEST_F(VideoOffers, OfflineEarningsAreDoubledOnlyByAWatchedVideo) {
  const double earned = stayAwayAnHour();
  // A skip and a refusal both have to leave the popup usable, since the same button is tapped
  // again each time; only the refusal shows the message.
  watch("Button_doubleget", Manner::Skip);
  EXPECT_FALSE(game.sees("txt_no_video"));
  watch("Button_doubleget", Manner::Refuse);
  EXPECT_TRUE(game.sees("txt_no_video"));
  EXPECT_EQ(wallet().gem, 0);
  watch("Button_doubleget");
  // The wallet was emptied beforehand, so the total is twice the earnings, not the earnings plus a
  // double share.
  EXPECT_EQ(wallet().gem, 2 * earned);
  EXPECT_FALSE(game.sees("Button_get"));
}

TEST_F(VideoOffers, ABoostNeedsItsVideoWatchedToTheEnd) {
  open("alba_button");
  game.activity().setManner(Manner::Refuse);
  open("Button_yes");
  const std::string noVideo = localized(Text::NoVideo);
  // Two nodes named "txt" can be on show, and either may be the message.
  EXPECT_TRUE(game.text("txt", 0) == noVideo || game.text("txt", 1) == noVideo);
  watch("Button_yes", Manner::Skip);
  EXPECT_EQ(wallet().autoDisplayLeft, 0);

  watch("Button_yes");
  EXPECT_GT(wallet().autoDisplayLeft, 0);
  EXPECT_EQ(progressOf(Achievement::AutoDisplayVideo), 1);
  EXPECT_FALSE(game.sees("Button_yes"));
}

TEST_F(VideoOffers, ADoubleTapSpendsOneTicketOrOneFreeUse) {
  ShopMgr::getInstance().autoDisplayItemCnt = 2;
  engine::preferences().setInteger("TimeAutoDisplay", 2);
  for (const char* button : {"Button_free", "Button_yes"}) {
    // Time left over from the first round would satisfy the check in the second even if nothing
    // were granted.
    wallet().autoDisplayLeft = wallet().autoDisplayADPlayCnt = 0;
    open("alba_button");
    tapTwice(button);
    EXPECT_GT(wallet().autoDisplayLeft, 0) << button;
    EXPECT_EQ(wallet().autoDisplayADPlayCnt, 1) << button;
  }
  game.reopen();
  // Each supply started at 2 and four taps were made in two rounds, so 1 left in each means one
  // use per double tap.
  EXPECT_EQ(ShopMgr::getInstance().autoDisplayItemCnt, 1);
  EXPECT_EQ(engine::preferences().integer("TimeAutoDisplay"), 1);
  EXPECT_EQ(progressOf(Achievement::AutoDisplayVideo), 0);
}

TEST_F(VideoOffers, TheGemBuffCostsCashOnceAndNeverOnCredit) {
  open("pr_button");
  // The buff costs 10: 9 is one short and stays untouched, while 25 becomes 15, not 5, after two
  // taps.
  wallet().cash = 9;
  tapTwice("Button_buy");
  EXPECT_EQ(wallet().cash, 9);
  EXPECT_FALSE(PellStoreMgr::getInstance().gemBuff.on);
  wallet().cash = 25;
  tapTwice("Button_buy");
  EXPECT_EQ(wallet().cash, 15);
  EXPECT_TRUE(PellStoreMgr::getInstance().gemBuff.on);
}

TEST_F(VideoOffers, ThePlayThatEarnsALevelLengthensRestockingAtOnceButNotTheGemBuff) {
  // One play short of the next level, so the single use below earns it for both boosts.
  wallet().autoDisplayADPlayCnt = wallet().gemBuffADPlayCnt = boostLevel(1).needADPlayCnt - 1;
  open("alba_button");
  open("Button_free");
  // More than level 1's time means the new level already applied, whereas the gem buff below still
  // gets level 1's rate.
  EXPECT_GT(wallet().autoDisplayLeft, boostLevel(1).autoDisplayTime);
  open("pr_button");
  open("Button_buy");
  EXPECT_EQ(wallet().gemBuffRate, boostLevel(1).gemBuffValue);

  game.reopen();
  EXPECT_EQ(wallet().autoDisplayADLevel, 2);
  EXPECT_EQ(wallet().gemBuffADLevel, 2);
  EXPECT_EQ(wallet().gemBuffADPlayCnt, 0);
}

TEST_F(VideoOffers, TheLastLevelCountsNoMorePlays) {
  wallet().gemBuffADLevel = MaxADLevel;
  open("pr_button");
  watch("Button_yes_0");
  EXPECT_EQ(wallet().gemBuffRate, boostLevel(MaxADLevel).gemBuffValue);
  EXPECT_EQ(wallet().gemBuffADPlayCnt, 0);
}
}  // namespace
}  // namespace pell
