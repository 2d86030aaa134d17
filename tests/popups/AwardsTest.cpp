/*
 * Plays two reward series to their ends through the popups: the daily sign-in and one chain of
 * achievements. Expected sums are added up from the game's own tables, so retuned rewards don't
 * break the tests. Both reopen the game along the way, which shows that claims and progress were
 * saved.
 */
#include <gtest/gtest.h>

#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "engine/base/Misses.h"
#include "engine/system/Clock.h"
#include "support/TestGame.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using support::TestGame;

TEST(SignIn, OneRewardACalendarDayUntilTheSeriesEnds) {
  TestGame game;
  resumeCareer(game, {});
  const std::size_t days = SigninMgr::getInstance().signins.size();
  double cash = 0, stones = 0;
  for (std::size_t day = 0; day < days; ++day) {
    const SigninInfo& reward = *SigninMgr::getInstance().signins[day].info;
    if (reward.type == SigninReward::Cash) cash += reward.value;
    if (reward.type == SigninReward::EnchantStone) stones += reward.value;

    const std::tm now = engine::wallClock().localTime();
    // Moves the clock to 23:58 of the same day: from 10:15 that is 13 h 43 min. The 180 seconds at
    // the end of the round then cross midnight, so the next round falls on a new date.
    game.away((23 - now.tm_hour) * 3600 + (58 - now.tm_min) * 60);
    showPopup(Popup::Signin);
    // Claimed, current and future rows are tapped alike; the running sums allow for the current
    // one only.
    for (std::size_t row = 0; row < days; ++row) game.tap("Button_signin", row);
    EXPECT_EQ(game.text("btn_txt_signin", day), "Claimed");
    EXPECT_EQ(wallet().cash, cash);
    EXPECT_EQ(wallet().enchantStone, stones);
    game.tap("btn_out");
    game.away(180);
  }
  EXPECT_EQ(engine::misses(), std::vector<std::string>{});

  game.reopen();
  EXPECT_FALSE(SigninMgr::getInstance().GetHaveSignin());
  EXPECT_EQ(wallet().cash, cash);
  EXPECT_TRUE(GuestMgr::getInstance().regularGuestSetBought[1]);
}

TEST(Awards, AClaimHandsTheProgressOnUntilTheChainEnds) {
  TestGame game;
  resumeCareer(game, {});
  std::vector<AchieveInfo> chain;
  for (const AchieveData& entry : AchievementMgr::getInstance().achieves) {
    if (entry.info->type == Achievement::AutoDisplayVideo) chain.push_back(*entry.info);
  }
  const auto claimAll = [&](double newProgress) {
    AchievementMgr::getInstance().UpdateAchievement(Achievement::AutoDisplayVideo, newProgress);
    game.tap("Button_achieve_ad");
    const engine::Node& claim = *game.node("Node_achieve").find("Button_achieve");
    // One tap more than the chain has links, so surplus taps are sure to occur and must pay
    // nothing.
    for (std::size_t tap = 0; tap <= chain.size(); ++tap) game.tap(claim);
  };

  claimAll(chain[1].value);
  EXPECT_EQ(wallet().cash, chain[0].rewardCah + chain[1].rewardCah);
  EXPECT_EQ(game.text("achieve_name"), chain[2].name.current());

  game.reopen();
  beginPlaying(game);
  // Progress adds up. If the second link needs 10 and the last 100, this adds 90, which is enough
  // only if the first 10 survived the reopen.
  claimAll(chain.back().value - chain[1].value);
  int total = 0;
  for (const AchieveInfo& link : chain) total += link.rewardCah;
  EXPECT_EQ(wallet().cash, total);
  EXPECT_EQ(game.text("achieve_num"), "All done");

  game.back();
  game.tap("Button_achieve");
  EXPECT_EQ(game.text("achieve_name"), "Earn Gold Lv.1");
  EXPECT_EQ(engine::misses(), std::vector<std::string>{});
}
