/*
 * Follows quests from the play screen into the popups they lead to: a timed quest lost and won,
 * the finale that moves the game to the next theme, and the review prompt at a theme's start. The
 * finale tests share one path, in which banner, photo, clouds and collection follow each other on
 * timers. They interrupt it at different points and check that the theme number in the wallet
 * moves exactly as far as it should.
 */
#include <gmock/gmock.h>

#include "core/text/LocalizeTextManager.h"
#include "drive/Career.h"
#include "economy/products/PellProductMgr.h"
#include "engine/system/Preferences.h"
#include "platform/JavaBridge.h"
#include "popups/rebirth/RebirthResultUI.h"
#include "screens/play/CFramePlay.h"
#include "support/GameTest.h"
#include "support/Quests.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
namespace {

class QuestPopups : public support::GameTest {
 protected:
  void winTheFinaleOf(unsigned theme) {
    resumeCareer(game, {.theme = theme, .questsLeft = 1});
    game.tap("btn_start");
    // Hands over the goal's gold directly, so the finale is cleared without waiting for sales.
    wallet().stageQuestGold = support::quests().back().info->goalGold;
    ASSERT_TRUE(game.waitUntil([] { return support::quests().back().cleared; }, 2));
  }
  void startAThemeWithReviewPrompt(const std::string& kind) {
    // Writes the preference that a server reply would have set.
    engine::preferences().setText("ZQ_Date_rrr", kind);
    showPopup(Popup::ThemaStart);
    ASSERT_TRUE(game.waitToSee("Button_yes", 5));
  }
};

TEST_F(QuestPopups, ATimedQuestIsLostWithBareShelvesAndThenWonBySelling) {
  resumeCareer(game, {.theme = 2});
  const DecoQuestData& task = support::skipToQuest(QuestType::Timed);
  game.tap("btn_start");
  game.wait(3);
  game.tap("btn_start");
  // A restart would have put the full time limit back.
  EXPECT_LT(wallet().stageQuestLeft, task.info->timeLimit) << "a running quest can't be restarted";
  // Nothing is on the shelves to sell, so the time runs out and the failure popup comes.
  ASSERT_TRUE(game.waitToSee("Button_no", task.info->timeLimit));
  game.wait(1);
  game.tap("Button_no");
  EXPECT_FALSE(game.sees("Button_no"));
  EXPECT_FALSE(task.cleared);

  // With margins as large as the whole goal, a restocked shelf can win the quest well within its
  // time.
  for (ProductData* product : PellProductMgr::getInstance().displayList) {
    product->margin = task.info->goalGold;
  }
  game.tap("btn_start");
  restockStands();
  ASSERT_TRUE(game.waitUntil([&] { return task.cleared; }, task.info->timeLimit));
  game.wait(4);
  EXPECT_EQ(PopupUIMgr::getInstance().current(), nullptr) << "the banner goes, and nothing follows";
}

TEST_F(QuestPopups, TheFinaleLeadsThroughPhotoCloudsAndCollectionToTheNextTheme) {
  winTheFinaleOf(1);
  // Read before the change, while theme 2 is still the next one.
  const std::string next = PellDecoMgr::getInstance().GetDecoThemaInfo(2)->name.current();
  ASSERT_TRUE(game.waitToSee("screenshot", 4));
  game.wait(1);
  EXPECT_THAT(game.text("txt_pop_txt"), testing::HasSubstr(next));
  game.back();  // which stops nothing

  ASSERT_TRUE(game.waitToSee("ListView", 4));
  game.wait(2.4);
  EXPECT_EQ(game.text("tap_title"), next);
  EXPECT_TRUE(game.sees("spine_lock1"));
  // Tapped while the lock still shows, this must not close the collection: 6.5 seconds later the
  // title is still there and only the lock has gone.
  game.tap("Button_out");
  game.wait(6.5);
  EXPECT_EQ(game.text("tap_title"), next);
  EXPECT_FALSE(game.sees("spine_lock1"));

  ASSERT_TRUE(game.waitToSee("now_open", 2));
  game.wait(4);
  EXPECT_FALSE(game.sees("now_open"));
  EXPECT_EQ(game.text("item_name"), localized(support::quests()[0].info->name));
  game.reopen();
  EXPECT_EQ(wallet().themaUID, 2u);
}

TEST_F(QuestPopups, AFinishedThemeIsLeftOnceThoughTheBannerIsDismissedOrTheGameClosed) {
  winTheFinaleOf(3);
  game.back();
  // Dismissing the banner brings the photo on within half a second.
  EXPECT_TRUE(game.waitToSee("screenshot", 0.5));
  game.wait(20);
  // Exactly one step from 3; a second run of the change would give 5.
  EXPECT_EQ(wallet().themaUID, 4u);

  winTheFinaleOf(5);
  // Closed after the finale is cleared but before the theme changes, the game must make the change
  // up on the next start.
  game.restart();
  beginPlaying(game);
  game.wait(20);
  EXPECT_EQ(wallet().themaUID, 6u);

  winTheFinaleOf(12);
  EXPECT_FALSE(game.waitToSee("screenshot", 6)) << "the last theme has no next";
}

TEST_F(QuestPopups, QuittingAtTheMomentOfTheChangeLosesNoTheme) {
  winTheFinaleOf(4);
  ASSERT_TRUE(game.waitUntil([] { return wallet().themaUID == 5; }, 15));
  // The wait ends as soon as the number changes, so only what is saved by then survives. A lost
  // change would give 4, a repeated one 6.
  game.reopen();
  EXPECT_EQ(wallet().themaUID, 5u);
}

TEST_F(QuestPopups, ARebirthDuringThePhotoDoesNotSkipItsFirstTheme) {
  // The first round is reborn with the photo still up, the second once it has gone and the theme
  // change is closer.
  for (const bool atTheLastMoment : {false, true}) {
    winTheFinaleOf(8);
    ASSERT_TRUE(game.waitToSee("screenshot", 4));
    game.tap("Button_my");
    game.wait(0.3);
    if (atTheLastMoment) {
      // The reset comes a moment after the tap, by when the clouds may have set out.
      ASSERT_TRUE(game.waitUntil([&] { return !game.sees("screenshot"); }, 3));
      showPopup<RebirthResultUI>(Popup::RebirthResult);
    } else {
      game.tap("Button_rebirth");
    }
    game.wait(6);
    // A rebirth begins at theme 3. A theme change left over from the photo would move it on to 4.
    EXPECT_EQ(wallet().themaUID, 3u);
    game.tap("Button_out");
    EXPECT_FALSE(game.sees("Text_title")) << "no clouds are left in the way";
  }
}

TEST_F(QuestPopups, ReviewPromptsChangeTheirWordsAndPayOnce) {
  beginPlaying(game);
  engine::preferences().setText("ZQ_Date_rrr_space", "0");  // counts as 1
  engine::preferences().setText("ZQ_Date_rrr_count", "9");
  // The kind of prompt stays the same; the second showing has other words on its yes button.
  for (const TextId answer : {TextId{54}, TextId{60}}) {
    startAThemeWithReviewPrompt("1");
    EXPECT_EQ(game.text("txt_yes"), localized(answer));
    game.wait(0.5);
    game.tap("Button_close");
  }

  const int cash = wallet().cash;
  startAThemeWithReviewPrompt("2");
  game.wait(0.5);
  game.tap("Button_no");
  // Completion is reported twice, but the 100 cash is paid once, and the next theme start no
  // longer prompts.
  for (int completions = 0; completions < 2; ++completions) {
    JavaBridge::getInstance().CallbackAppraiseCompleted(true);
    game.wait(0.5);
  }
  EXPECT_EQ(wallet().cash, cash + 100);
  showPopup(Popup::ThemaStart);
  EXPECT_FALSE(game.waitToSee("Button_yes", 5));
}
}  // namespace
}  // namespace pell
