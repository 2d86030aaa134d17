/*
 * Runs a rebirth by its three buttons and checks what it pays, what it resets and what it leaves
 * alone. A player far into the game opens the popup, the stones on offer are noted before the
 * reset, and the wallet is compared with them afterwards. Further tests start a rebirth while
 * something else is under way, such as a timed quest, an install, a staff swap or a video, and
 * check that nothing of the old run reaches the new one.
 */
#include <gtest/gtest.h>

#include "core/util/Format.h"
#include "drive/Career.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "engine/system/Audio.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/TextBox.h"
#include "platform/AdMgr.h"
#include "popups/staff/EmployeeChangePopupUI.h"
#include "screens/play/CFramePlay.h"
#include "support/GameTest.h"
#include "support/Quests.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using Manner = DesktopActivity::Manner;

namespace {

// A player far enough for any rebirth, with just the cash for a special one.
class Rebirth : public support::GameTest {
 protected:
  void SetUp() override {
    resumeCareer(game, {.theme = 9, .gold = 1e9, .gems = 1e6});
    wallet().cash = wallet().specialRebirthPrice;
  }

  // Returns the stones on offer.
  double openPopup() {
    game.tap("Button_my");
    return PellDecoMgr::getInstance().GetGiveRebirthEnchantByStage();
  }

  void closeResult() {
    // Long enough for a video and the result's own delay; the ways without a video simply wait
    // longer than they need.
    game.wait(DesktopActivity::VideoSeconds + 1.5);
    game.tap("Button_out");
    EXPECT_FALSE(game.sees("Text_title"));
  }
};

// The multiplier applies to the stones on offer, and videos is the progress expected for the video
// achievement.
struct Way {
  const char* button;
  int multiplier;
  bool costsCash;
  int videos;
};

class RebirthWay : public Rebirth, public testing::WithParamInterface<Way> {};

TEST_P(RebirthWay, PaysOnceAndBeginsANewRun) {
  const Way way = GetParam();
  const double stones = way.multiplier * openPopup();
  ASSERT_GT(stones, 0);
  game.tap(way.button);
  // For Button_double, these two seconds have to cover the video as well.
  ASSERT_TRUE(game.waitUntil([] { return wallet().rebirthLevel == 2; }, 2));
  // The music is silent while the result shows and must be back once it is closed, as the last
  // check confirms.
  EXPECT_EQ(engine::audio().music(), "");
  EXPECT_EQ(game.text("rebirth_num"), money2String(stones));
  EXPECT_EQ(game.text("rebirth_txt_0"), "Rebirth Lv.2 reached!");
  closeResult();

  EXPECT_EQ(wallet().enchantStone, stones);
  // SetUp gave exactly the special price, so paying it leaves 0 and the other ways leave it whole.
  EXPECT_EQ(wallet().cash, way.costsCash ? 0 : wallet().specialRebirthPrice);
  EXPECT_EQ(wallet().themaUID, 3u);
  EXPECT_EQ(game.text("level_num"), "2");
  EXPECT_EQ(progressOf(Achievement::Rebirth), 1);
  EXPECT_EQ(progressOf(Achievement::RebirthStones), stones);
  EXPECT_EQ(progressOf(Achievement::RebirthVideo), way.videos);
  EXPECT_EQ(game.activity().callsOf("UpdateLeaderboard").size(), 1u);
  EXPECT_NE(engine::audio().music(), "");
}

// Each case is named after its button. GoogleTest needs such names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, RebirthWay,
                         testing::Values(Way{"Button_rebirth", 1, false, 0},
                                         Way{"Button_s", 2, true, 0},
                                         Way{"Button_double", 2, false, 1}),
                         [](const auto& test) { return test.param.button; });

TEST_F(Rebirth, TheStonesAndTheResetComeInOneFrameAndAreSaved) {
  // Both look their object up afresh at each use, so no pointer is carried over the reopen.
  const auto product = [] { return PellProductMgr::getInstance().GetProductData(1001); };
  const auto regular = [] { return PellGuestMgr::getInstance().activeSet.front(); };
  // Raised and saved so that the reset has something to undo: the levels must fall back to 1,
  // while the product's grade of 3 must stay.
  product()->level = regular()->level = 30;
  product()->grade = 3;
  wallet().SaveProducts();
  wallet().SaveGuests();
  support::skipToQuest(QuestType::Timed);
  const double stones = openPopup();
  game.tap("Button_rebirth");
  // Stops at the first frame that shows stones. The gold, 1e9 before, must be down to 2000 in that
  // same frame, or quitting between the two steps could save one without the other.
  ASSERT_TRUE(game.waitUntil([] { return wallet().enchantStone > 0; }, 1));
  EXPECT_EQ(wallet().gold, 2000);
  EXPECT_EQ(wallet().gem, 0);
  // Taken from the running game after the reset, to be compared with what a fresh start works out
  // from the saved data.
  const double margin = product()->margin;
  const float decoBuff = wallet().decoBuff;

  game.reopen();
  EXPECT_EQ(wallet().enchantStone, stones);
  EXPECT_EQ(wallet().rebirthLevel, 2);
  EXPECT_EQ(wallet().themaUID, 3u);
  // The furthest theme reached is kept, though play begins again at 3.
  EXPECT_EQ(wallet().maxThemaUID, 9u);
  EXPECT_EQ(PellDecoMgr::getInstance().GetDecoThemaProgress(9), 0);
  EXPECT_EQ(product()->level, 1);
  EXPECT_EQ(product()->grade, 3);
  EXPECT_EQ(regular()->level, 1);
  EXPECT_EQ(PellEmployeeMgr::getInstance().inFieldList.size(), 1u);
  for (const StoreData& store : PellStoreMgr::getInstance().stores)
    EXPECT_EQ(store.level, store.info->UID == 1 ? 1 : 0);
  EXPECT_EQ(product()->margin, margin) << "the old run's bonuses lasted until the restart";
  EXPECT_EQ(wallet().decoBuff, decoBuff);
}

TEST_F(Rebirth, EndsATimedQuest) {
  const DecoQuestData& quest = support::skipToQuest(QuestType::Timed);
  game.tap("btn_start");
  ASSERT_TRUE(game.waitToSee("loading_num_quest", 5));
  openPopup();
  game.tap("Button_rebirth");
  game.wait(0.2);
  // The goal's gold arrives after the rebirth. A quest still running would be cleared by it.
  wallet().stageQuestGold = quest.info->goalGold;
  closeResult();
  EXPECT_FALSE(quest.cleared);
  EXPECT_FALSE(game.sees("loading_num_quest"));
}

TEST_F(Rebirth, EndsAnInstall) {
  DecoQuestData& quest = support::skipToQuest(QuestType::Build);
  // Puts the quest at its last build step; the list is then redrawn so that the setup button can
  // be tapped.
  quest.builtCount = quest.info->buildSteps;
  wallet().screen().UpdateDecoList();
  game.tap("setup");
  openPopup();
  // Makes sure the install is still going when the rebirth begins; otherwise the checks below
  // would prove nothing.
  ASSERT_TRUE(PellDecoMgr::getInstance().isInstalling);
  game.tap("Button_rebirth");
  game.wait(0.2);
  EXPECT_FALSE(PellDecoMgr::getInstance().isInstalling);
  closeResult();
  EXPECT_FALSE(quest.cleared);
  // An old install that ended late would show up as progress in the new run's first theme.
  EXPECT_EQ(PellDecoMgr::getInstance().GetDecoThemaProgress(3), 0);
}

TEST_F(Rebirth, ASwapLeftOpenPlacesNobodyWithoutACounter) {
  PellEmployeeMgr& staff = PellEmployeeMgr::getInstance();
  // The test needs at least one employee outside the field.
  EmployeeData* const spare = &*std::ranges::find(staff.employees, false, &EmployeeData::inField);
  showPopup<EmployeeChangePopupUI>(Popup::EmployeeChange, spare);
  openPopup();
  game.tap("Button_rebirth");
  closeResult();
  // The swap popup has stayed open since before the rebirth. Its second button must close it
  // without putting the spare to work, as the reset leaves only one employee in the field.
  game.tap("Button_change", 1);
  EXPECT_FALSE(game.sees("Button_change"));
  EXPECT_FALSE(spare->inField);
}

TEST_F(Rebirth, EndsTheBoostsAndRedrawsAnOpenShop) {
  wallet().StartAutoDisplay();
  wallet().StartAdGemBuff(0.5f);
  wallet().StartStoreBuff();
  game.tap("Button_payment");
  // The cast is to a reference, so a node of another type throws instead of giving null.
  const auto goldOffer = [] {
    return dynamic_cast<engine::TextBox&>(*playFrame().find("sp1_txt1_1")).text();
  };
  const std::string lateOffer = goldOffer();
  openPopup();
  game.tap("Button_rebirth");
  closeResult();
  EXPECT_EQ(wallet().autoDisplayLeft, 0);
  EXPECT_EQ(wallet().gemBuffRate, 0);
  EXPECT_FALSE(PellStoreMgr::getInstance().doubleIncome);
  // The shop was never closed, so its text can differ only if the rebirth had it redrawn.
  EXPECT_NE(goldOffer(), lateOffer);
}

TEST_F(Rebirth, IsRefusedWithoutTheQuestsTheCashOrTheVideo) {
  openPopup();
  // One short of the special price.
  --wallet().cash;
  game.tap("Button_s");
  for (const Manner manner : {Manner::Refuse, Manner::Skip}) {
    game.activity().setManner(manner);
    game.tap("Button_double");
    game.wait(1.5);
  }
  game.activity().setManner(Manner::Oblige);
  game.tap("Button_double");
  // Raised while the video plays: the condition has to be checked again when the video ends, not
  // just at the tap.
  wallet().firstRebirthConditionStage = 999;
  game.wait(1.5);
  EXPECT_EQ(game.text("txt"), "999 cleared quests unlock Rebirth");
  game.tap("Button_rebirth");
  game.wait(0.5);
  EXPECT_EQ(wallet().rebirthLevel, 1);
  EXPECT_EQ(wallet().cash, wallet().specialRebirthPrice - 1);
}

TEST_F(Rebirth, ATapRightAfterTheVideoDoesNotSpoilIt) {
  const double stones = openPopup();
  // Silent leaves the end of the video to the test, which can then place the second tap directly
  // after it.
  game.activity().setManner(Manner::Silent);
  game.tap("Button_double");
  AdMgr::getInstance().OnVideoCompleted();
  game.tap("Button_s");
  closeResult();
  EXPECT_EQ(wallet().rebirthLevel, 2);
  EXPECT_EQ(wallet().enchantStone, 2 * stones);
  // The cash is untouched, so the doubled stones came from the video and not from Button_s.
  EXPECT_EQ(wallet().cash, wallet().specialRebirthPrice);
}

TEST_F(Rebirth, TheHiddenGrantIsForTestersAndOnceAnOpening) {
  const auto cashFromTapping = [&] {
    wallet().cash = 0;
    openPopup();
    // More taps than the grant needs; the surplus must not bring another 10,000 in the same
    // opening.
    for (int tap = 0; tap < 21; ++tap) game.tap("pop");
    game.back();
    return wallet().cash;
  };
  EXPECT_EQ(cashFromTapping(), 0);
  engine::preferences().setText("ZQ_Date_debug", "1");
  EXPECT_EQ(cashFromTapping(), 10'000);
}
}  // namespace
