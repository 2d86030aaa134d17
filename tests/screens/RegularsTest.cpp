/*
 * Covers the tab of the regular guests: raising a guest's level for gold and swapping the active
 * set for another. The fixture opens the tab for every test. Ownership and members are set in
 * GuestMgr and the wallet, while PellGuestMgr's activeSet shows which guests came of them.
 */
#include <gtest/gtest.h>

#include "core/text/LocalizeTextManager.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "screens/play/CFramePlay.h"
#include "support/GameTest.h"

namespace pell {
namespace {

const std::vector<GuestData*>& activeSet() { return PellGuestMgr::getInstance().activeSet; }

class RegularsTab : public support::GameTest {
 protected:
  RegularsTab() {
    resumeCareer(game, {});
    game.tap("Bottom_button6");
  }
  void openSets() {
    game.tap("change");
    game.wait(0.3);
  }
};

TEST_F(RegularsTab, ALevelTakesTheLastGoldRaisesTheMarginAndIsSaved) {
  const double margin = activeSet()[0]->margin;
  // Gold for exactly one level, so the second tap finds none and the guest stays at level 2.
  wallet().gold = activeSet()[0]->upgradeCost;
  playFrame().UpdateGuestList();
  game.tap("Button");
  game.tap("Button");
  EXPECT_EQ(game.text("lv_num"), "Lv.2");
  EXPECT_GT(activeSet()[0]->margin, margin);

  game.reopen();
  EXPECT_EQ(activeSet()[0]->level, 2);
  EXPECT_EQ(wallet().gold, 0);
}

TEST_F(RegularsTab, AnOwnedSetIsSwappedInForGoodAndAnotherLeadsToTheShop) {
  GuestMgr::getInstance().regularGuestSetBought[2] = true;
  // Shorter than the rows on show, and with a guest that nobody knows.
  auto& members = wallet().regularGuestSetUIDList[2];
  // Kept before the list is overwritten, to name the one guest who should remain.
  const unsigned leader = members.front();
  members = {9999, leader};
  openSets();
  // Buttons count from 1 and sets from 0: the first set is in use, and index 2 belongs to
  // Button_change3.
  EXPECT_TRUE(game.sees("Button_use1"));
  EXPECT_FALSE(game.sees("Button_change2"));
  game.tap("Button_change3");
  EXPECT_TRUE(game.sees("Button_use3"));
  EXPECT_TRUE(game.sees("Button_change1"));
  EXPECT_EQ(game.text("Text_1"), localized(wallet().regularGuestSetInfo[2].name));

  game.tap("Button_buy2");
  EXPECT_EQ(playFrame().currentTab(), Tab::Shop);
  game.reopen();
  EXPECT_EQ(wallet().regularGuestSetIndex, 2);
  // The list had two members, but the unknown one is left out.
  ASSERT_EQ(activeSet().size(), 1u);
  EXPECT_EQ(activeSet()[0]->UID, leader);
}

TEST_F(RegularsTab, EachSwapButtonBringsInItsOwnSet) {
  GuestMgr::getInstance().regularGuestSetBought.fill(true);
  openSets();
  // Away from the first set and back, so that two crossed buttons show.
  for (const int set : {2, 1, 3, 0}) {
    // Every set is owned, so no button can lead to the shop instead.
    game.tap("Button_change" + std::to_string(set + 1));
    EXPECT_EQ(wallet().regularGuestSetIndex, set) << set;
  }
}
}  // namespace
}  // namespace pell
