/*
 * Plays the stores tab in a whole running game: buying levels, opening stores for gold, cash or a
 * video, the timed speed-up offer, and the gems and customers that move about. The fixture opens
 * the tab and leaves it through the bottom buttons, and plants money and then refreshes the screen
 * from it. Stores and running buffs are kept by the chain's manager and not by the rows, so
 * several tests leave the tab in the middle of something and expect it to go on. Amounts are
 * mostly planted to the exact price, so that a balance of 0 proves what was paid.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/text/LocalizeTextManager.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "screens/play/CFramePlay.h"
#include "screens/stores/StoreFigures.h"
#include "support/GameTest.h"

namespace pell {
namespace {

using Manner = DesktopActivity::Manner;

PellStoreMgr& chain() { return PellStoreMgr::getInstance(); }
// Dereferences the lookup unchecked, so the uid has to be one the manager knows.
StoreData& store(unsigned uid) { return *chain().GetStoreData(uid); }

class StoresTab : public support::GameTest {
 protected:
  void open(const Career& career) {
    resumeCareer(game, career);
    game.tap("Bottom_button3");
  }
  void leave() { game.tap("Bottom_button1"); }
  void comeBack() { game.tap("Bottom_button3"); }
  void setGold(double gold) {
    // The gold is written past the wallet's own methods, so the refresh has to follow before a
    // button is tapped.
    wallet().gold = gold;
    wallet().UpdatePellStore();
  }
  void takeTheOffer() {
    // Cuts the wait for the next offer short, so that it turns up within the 3 seconds allowed.
    wallet().storeAD_coolTime = 1;
    // ASSERT macros return from the function they stand in, which must be void. A failure here
    // ends this helper and not the calling test.
    ASSERT_TRUE(game.waitToSee("pop_cm", 3));
    game.tap("pop_cm");
    game.wait(0.3);
  }
  void startSpeedUp() {
    takeTheOffer();
    game.tap("Button_yes");
    // The income doubles some time after the tap, so this waits for the flag and not for a fixed
    // time.
    ASSERT_TRUE(game.waitUntil([] { return chain().doubleIncome; }, 2));
  }
};

TEST_F(StoresTab, LevelsAreBoughtSinglyThenInBulkAndSavedWithTheirPrice) {
  open({});
  // The price of 111 levels is that of the purchases below: 1, then 100, then 10. They lead from
  // level 1 to 2, 102 and 112 and use up the gold.
  setGold(PellStoreMgr::GetTotalUpgradeCost(&store(1), 111));
  EXPECT_FALSE(game.sees("upgrade_Button_lv10"));
  game.tap("upgrade_Button");
  game.tap("upgrade_Button_lv_f");
  EXPECT_EQ(game.text("txt_now"), "Lv.102");
  EXPECT_FALSE(game.sees("upgrade_Button_lv_f"));
  game.tap("upgrade_Button_lv10");
  game.tap("upgrade_Button");  // too dear by now

  game.reopen();
  EXPECT_EQ(store(1).level, 112);
  EXPECT_EQ(wallet().gold, 0);
}

TEST_F(StoresTab, TheBulkCountFollowsTheGoldAndItsButtonsGoAwayByThemselves) {
  open({});
  // Gold for 30,000 levels, yet the bulk button adds only 10,000 to level 2: its count has an
  // upper limit.
  setGold(PellStoreMgr::GetTotalUpgradeCost(&store(1), 30'000));
  game.tap("upgrade_Button");
  game.wait(4.5);
  game.tap("upgrade_Button_lv_f");
  EXPECT_EQ(store(1).level, 10'002);
  // Nine seconds after the first tap the buttons are still there, since the bulk purchase started
  // their time anew. They go between 4.5 and 5.5 seconds after the last purchase.
  game.wait(4.5);
  EXPECT_TRUE(game.sees("upgrade_Button_lv10"));
  game.wait(1);
  EXPECT_FALSE(game.sees("upgrade_Button_lv10"));
}

TEST_F(StoresTab, ALevelBoughtUnderAStaffBuffKeepsTheBuff) {
  open({.gold = 1e6});
  // Planted before `before` is read, so that a purchase which worked out the margin without the
  // buff would show as a fall.
  wallet().employeeBuff[BuffKind::StoreMargin] = 300;
  chain().MakeAllMargin();
  const double before = store(1).margin;
  game.tap("upgrade_Button");
  EXPECT_GT(store(1).margin, before);
}

TEST_F(StoresTab, StoresOpenInTurnForGoldOrCash) {
  open({});
  setGold(store(2).info->openGold + store(3).info->openGold);
  // The second button is that of store 3. There is gold enough for it, but store 2 has to be
  // opened first.
  game.tap("gold_contract_Button", 1);
  EXPECT_FALSE(store(3).isOpen());
  // The same tap twice: once store 2 is open its button is gone, and store 3's becomes the first.
  game.tap("gold_contract_Button");
  game.tap("gold_contract_Button");
  EXPECT_EQ(wallet().gold, 0);

  // The finger rests before it lifts, so the list doesn't glide on and the cash button stays where
  // the next tap looks for it.
  game.drag({200, 150}, {200, 550}, Driver::Release::AtRest);
  // One short of the price, which must leave both the notice and the store off. The single cash
  // added below turns both on.
  wallet().cash = static_cast<int>(store(4).info->openCash) - 1;
  wallet().UpdatePellStore();
  EXPECT_FALSE(wallet().noticeStore);
  game.tap("cash_contract_Button");
  EXPECT_FALSE(store(4).isOpen());

  ++wallet().cash;
  wallet().UpdatePellStore();
  EXPECT_TRUE(wallet().noticeStore);
  game.tap("cash_contract_Button");
  game.reopen();
  EXPECT_EQ(store(4).level, 1);
  EXPECT_EQ(wallet().cash, 0);
}

TEST_F(StoresTab, OnlyAWatchedVideoOpensAStoreEvenIfItsRowIsGoneByThen) {
  open({});
  game.activity().setManner(Manner::Refuse);
  game.tap("free_contract_Button");
  game.wait(0.5);
  EXPECT_EQ(game.text("txt"), localized(Text::NoVideo));
  game.activity().setManner(Manner::Skip);
  game.tap("free_contract_Button");
  game.wait(3);
  EXPECT_FALSE(store(2).isOpen());

  game.activity().setManner(Manner::Oblige);
  game.tap("free_contract_Button");
  // Rebuilds the rows while the video is still under way, so its reward has to reach the store
  // without the row that asked for it.
  leave();
  comeBack();
  game.wait(2);
  EXPECT_EQ(game.text("txt_now", 1), "Lv.1");
}

TEST_F(StoresTab, TheSpeedUpLastsThirtySecondsOnViewHoweverOftenTheRowsAreRebuilt) {
  open({});
  startSpeedUp();
  game.wait(15);
  leave();
  // Time away doesn't count: 15 and 13 seconds on view make 28 of the 30, though 48 have passed.
  // Three more make 31 and end it.
  game.wait(20);
  comeBack();
  game.wait(13);
  EXPECT_TRUE(chain().doubleIncome);
  EXPECT_TRUE(game.sees("Node_speedup"));
  game.wait(3);
  EXPECT_FALSE(chain().doubleIncome);
  EXPECT_FALSE(game.sees("Node_speedup"));
}

TEST_F(StoresTab, DecliningTheOfferBringsItRoundAgainAndSparesTheGemBuff) {
  open({});
  // A buff of another kind is set going first, to show that declining ends only the offer.
  wallet().StartAdGemBuff(1);
  takeTheOffer();
  game.tap("Button_no");
  EXPECT_TRUE(chain().gemBuff.on);
  EXPECT_FALSE(chain().doubleIncome);
  EXPECT_TRUE(game.waitToSee("pop_cm", 3));
}

TEST_F(StoresTab, AnOfferBeforeTheTabWasEverShownFindsNoRow) {
  // Resumes without `open`, so the buff starts while no row exists. The row built later has to
  // take the mark from the manager's state.
  resumeCareer(game, {.theme = 3});
  wallet().ShowStoreAD(true);
  wallet().StartStoreBuff();
  wallet().ShowStoreAD(false);
  comeBack();
  EXPECT_TRUE(game.sees("Node_speedup"));
  chain().ResetStoreAD();  // as a rebirth does
  game.wait(1.1);
  EXPECT_FALSE(game.sees("Node_speedup"));
}

TEST_F(StoresTab, EachPaymentSendsOneGemFlyingButOnlyFromARowInView) {
  constexpr int FirstRowsGem = 2002;
  constexpr int Payments = 6;
  open({.theme = 5});
  // Holds the nodes themselves, so a gem seen in many frames counts once, and none is freed and
  // its address used again by a later one.
  std::set<engine::NodePtr> gems;
  for (int paid = 0; paid < Payments;) {
    const int before = store(1).countdown;
    game.step();
    // The countdown falls between payments, so a rise within one step means that it has begun
    // again after a payment.
    paid += store(1).countdown > before;
    for (const engine::NodePtr& node : playFrame().children()) {
      if (node->tag() == FirstRowsGem) gems.insert(node);
    }
    // Looked for in every frame: the tag four further on belongs to a row out of view, which must
    // send no gem.
    ASSERT_FALSE(playFrame().childWithTag(FirstRowsGem + 4));
  }
  EXPECT_EQ(std::ssize(gems), Payments);
}

TEST_F(StoresTab, ACustomerPacesAndHurriesOnlyFromItsNextTurn) {
  open({});
  for (const unsigned uid : {3000u, 99u}) {  // the second isn't in the table
    const auto guest = game.node("roof").add(StoreCharGuest::CreateCharacter(uid, -100));
    guest->SetFastMove(true);
    game.wait(2);
    // From -100 to about -50 in 2 seconds is the plain pace, although the hurry was asked for at
    // the start. It takes effect at the turn, which the changed sign of the scale shows.
    EXPECT_NEAR(guest->position().x, -50, 10);
    EXPECT_LT(guest->scale().x, 0);
    game.wait(3.5);
    EXPECT_NEAR(guest->position().x, 0, 15);
    EXPECT_GT(guest->scale().x, 0);
    // A uid that isn't in the table still gives a guest that walks, but one with nothing to draw.
    EXPECT_EQ(guest->children().empty(), uid == 99);
  }
}
}  // namespace
}  // namespace pell
