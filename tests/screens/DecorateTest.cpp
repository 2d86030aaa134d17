/*
 * Drives the decorating tab: paying the steps of a quest, installing its stand, playing tasks,
 * building automatically and browsing the collection of themes. A quest's steps are paid first,
 * then "setup" clears it and sends the stand on a flight, during which isInstalling holds back
 * other starts. The tests reach the state they need through resumeCareer, then compare three views
 * of it: the quest's own flags, the stand found by the quest's UID, and the count of stands in a
 * category.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/Career.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "engine/widgets/ListView.h"
#include "screens/decorate/ThemaCollectTableCellUI.h"
#include "screens/play/CFramePlay.h"
#include "support/GameTest.h"
#include "support/Quests.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {
namespace {

using support::quests;

// Large enough that gold never decides the outcome in the tests that use it.
constexpr double Rich = 1e70;

class Decorate : public support::GameTest {
 protected:
  static PellDecoMgr& themes() { return PellDecoMgr::getInstance(); }
  // The stand carries its quest's UID as its SID; the result is null until the stand has been
  // installed.
  static CDeco* built(const DecoQuestData& quest) {
    return CDecoMgr::getInstance().getDecoBySID(quest.UID);
  }
  // Pays what is still missing: with one of four steps built, it taps three times. It taps the
  // first "Button" on the screen, so the quest has to be the first one open.
  void payFor(const DecoQuestData& quest) {
    for (int step = quest.builtCount; step < quest.info->buildSteps; ++step) game.tap("Button");
  }
};

TEST_F(Decorate, StepsArePaidAndSavedOneByOneAndTheInstalledStandIsThereAfterARestart) {
  // A copy, so that the prices and the place can still be read after the restart.
  const DecoQuestInfo first = *quests()[0].info;
  resumeCareer(game, {.gold = first.stepGold * first.buildSteps});
  game.tap("Button", 1);  // a later quest has to wait its turn
  game.tap("Button");
  game.restart();
  beginPlaying(game);
  EXPECT_EQ(quests()[0].builtCount, 1);
  // One step was charged, which also shows that the tap on the later quest cost nothing.
  EXPECT_EQ(wallet().gold, first.stepGold * (first.buildSteps - 1));

  payFor(quests()[0]);
  EXPECT_EQ(wallet().gold, 0);
  game.tap("setup");
  ASSERT_TRUE(built(quests()[0]));
  // The stand exists from the tap on, but stays transparent until its flight lands.
  EXPECT_EQ(built(quests()[0])->opacity(), 0);
  game.wait(1.1);
  game.tap("btn_start");
  EXPECT_FALSE(quests()[1].cleared) << "nothing starts while the stand is in the air";
  game.wait(1.5);
  const CDeco& stand = *built(quests()[0]);
  EXPECT_EQ(stand.opacity(), 255);
  EXPECT_EQ(stand.getBlockPoint(), (Block{first.x, first.y}));
  EXPECT_EQ(themes().GetDisplayDecoCount(first.category), 1);

  game.reopen();
  EXPECT_TRUE(built(quests()[0]));
}

TEST_F(Decorate, AnInstallOutsideAnyKnownThemeOnlyClearsTheQuest) {
  resumeCareer(game, {.gold = Rich});
  DecoQuestData& quest = quests()[0];
  // Counted before the install, as the base for the check that no stand was added.
  const int stands = themes().GetDisplayDecoCount(quest.info->category);
  payFor(quest);
  wallet().themaUID = 999;  // the row still offers the quest it was dealt
  game.tap("setup");
  EXPECT_TRUE(quest.cleared);
  EXPECT_FALSE(built(quest));
  EXPECT_FALSE(themes().isInstalling);
  EXPECT_EQ(themes().GetDisplayDecoCount(quest.info->category), stands);
}

TEST_F(Decorate, AFlightEndsWellThoughItsRowOrTheWholeStoreIsRebuilt) {
  resumeCareer(game, {.theme = 4, .gold = Rich});
  payFor(quests()[0]);
  game.tap("setup");
  // Rebuilds the rows in mid-flight; the landing must not depend on the row that launched it.
  playFrame().UpdateDecoListItem();
  game.wait(2.5);
  EXPECT_EQ(built(quests()[0])->opacity(), 255);

  payFor(quests()[1]);
  game.tap("setup");
  ASSERT_TRUE(themes().isInstalling);
  // Here the store itself is replaced during the flight, and the installing flag still has to
  // fall, or later installs would stay blocked.
  playFrame().SetRebirth();
  game.wait(2.5);
  EXPECT_FALSE(themes().isInstalling);
}

TEST_F(Decorate, GuidedTasksAreClearedAtOnceAndLeadToTheirSubject) {
  beginPlaying(game);
  for (const auto& [type, tab] : {std::pair{QuestType::GuideDisplay, Tab::Products},
                                  {QuestType::GuideStoreLevel, Tab::Stores},
                                  {QuestType::GuideProductLevel, Tab::Products},
                                  {QuestType::GuideGiftGuest, Tab::Decorate}}) {
    const DecoQuestData& lesson = support::skipToQuest(type);
    // The round before ended on another tab, so the list of quests has to be opened again.
    game.tap("Bottom_button1");
    game.tap("btn_start");
    EXPECT_TRUE(lesson.cleared);
    EXPECT_EQ(playFrame().currentTab(), tab);
    const float buff = wallet().decoBuff;
    // Reckons the buff afresh; an equal result shows that clearing the lesson had already brought
    // it up to date.
    themes().MakeDecoBuffValue();
    EXPECT_EQ(wallet().decoBuff, buff) << "the buff counts up to the quest after the lesson";
  }
  EXPECT_EQ(GuestMgr::getInstance().giftGuestCount, 1);
}

TEST_F(Decorate, AutoBuildWorksDownTheListAndStopsAtALostTask) {
  resumeCareer(game, {.theme = 3, .gold = Rich});
  game.tap("auto_deco_button");
  // The builder installs stands by itself until it meets a task that has to be played, which it
  // starts.
  ASSERT_TRUE(game.waitUntil([] { return wallet().stageQuestRunning; }, 120));
  const DecoQuestData& task = *wallet().stageQuest;
  for (const DecoQuestData& quest : quests()) {
    // UIDs rise down the list, so everything below the task's UID is cleared and built, and the
    // task and all after it are neither.
    EXPECT_EQ(quest.cleared, quest.UID < task.UID);
    EXPECT_EQ(built(quest) != nullptr, quest.UID < task.UID);
  }

  playFrame().UpdateDecoListItem();  // the row that started the task is gone
  // With no time left the task is lost, and this has to end the automatic building too, even
  // without its row.
  wallet().stageQuestLeft = 0;
  game.wait(3);
  EXPECT_FALSE(themes().isAutoDeco());
  EXPECT_FALSE(wallet().stageQuestRunning);
}

TEST_F(Decorate, AThemeFinishedByAnInstallIsLeftWithNothingBuiltTwice) {
  // No quests are left in theme 3, so the game moves on to theme 4 by itself.
  resumeCareer(game, {.theme = 3, .questsLeft = 0, .gold = Rich});
  ASSERT_TRUE(game.waitToSee("now_open", 20));
  ASSERT_EQ(wallet().themaUID, 4u);
  // Leaves the first quest as the one still to do, so a single install finishes the theme.
  for (DecoQuestData& quest : quests()) quest.cleared = &quest != &quests()[0];
  const int category = quests()[0].info->category;
  const int stands = themes().GetDisplayDecoCount(category);

  game.tap("auto_deco_button");
  ASSERT_TRUE(game.waitToSee("screenshot", 30));
  // Exactly one more: a second install of the same quest would give two.
  EXPECT_EQ(themes().GetDisplayDecoCount(category), stands + 1);
  EXPECT_FALSE(themes().isAutoDeco());
}

TEST_F(Decorate, ALongListGrowsWhenScrolledToItsEnd) {
  resumeCareer(game, {.theme = 12});
  // A reference to the list's own items, so its size follows the rows added while scrolling.
  const auto& rows = dynamic_cast<engine::ListView&>(game.node("ListView_1")).items();
  ASSERT_LT(rows.size(), quests().size());
  for (int swipe = 0; swipe < 10; ++swipe) {
    game.drag({300, 130}, {300, 550});
    game.wait(0.3);
  }
  EXPECT_EQ(rows.size(), quests().size());
}

TEST_F(Decorate, TheCollectionOpensAtTheCurrentThemeWithTheLaterOnesLocked) {
  resumeCareer(game, {.theme = 10});
  game.tap("Button_1");
  game.wait(1);
  EXPECT_EQ(game.text("tap_title"), themes().currentThema()->name.current());
  EXPECT_FALSE(game.sees("spine_lock1"));

  game.drag({360, 1200}, {360, 300}, Driver::Release::AtRest);
  game.wait(1.5);
  EXPECT_EQ(game.text("tap_title"), themes().GetDecoThemaInfo(11)->name.current());
  EXPECT_TRUE(game.sees("spine_lock1"));
  game.tap("Button_out");
  EXPECT_FALSE(game.sees("tap_title"));
}

TEST_F(Decorate, ALockedCardOpensItsProductsOneASecondInTheirOrder) {
  resumeCareer(game, {.theme = 10});
  game.tap("Button_1");
  game.drag({360, 1200}, {360, 300}, Driver::Release::AtRest);
  game.wait(1.5);
  // The title lies somewhere inside the card, so climbing from parent to parent reaches it.
  engine::Node* node = &game.node("tap_title");
  while (!dynamic_cast<ThemaCollectTableCellUI*>(node)) node = node->parent();
  auto& card = static_cast<ThemaCollectTableCellUI&>(*node);
  const auto locked = [&](int slot) {
    return LayoutView(card).child(fmt::format("spine_lock{}", slot))->visible();
  };
  // Slots are numbered from 1, one for each product; two are needed to see that the second waits
  // for the first.
  const int products = std::ssize(*PellProductMgr::getInstance().GetOpenProductList(10));
  ASSERT_GE(products, 2);

  card.UnlockEffect();
  // The half second puts each look between two openings: slot 1 is checked after 1.5 seconds,
  // while slot 2 must stay locked until its own check at 2.5.
  game.wait(0.5);
  for (int slot = 1; slot <= products; ++slot) {
    game.wait(1);
    EXPECT_FALSE(locked(slot)) << slot;
    if (slot < products) {
      EXPECT_TRUE(locked(slot + 1)) << slot + 1;
    }
  }
}
}  // namespace
}  // namespace pell
