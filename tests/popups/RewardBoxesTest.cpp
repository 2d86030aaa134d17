/*
 * Covers the ways a player gets gifts: a guest's box, the choice between a plain and a bigger
 * gift, the box result and paid packages. The popups credit the wallet and the products, then send
 * reward effects flying over the play screen, so the tests compare what is held with what flies.
 * Many cases tap twice, dismiss early or quit midway, and each checks that a gift is neither lost
 * nor given twice.
 */
#include <gmock/gmock.h>

#include "characters/CCustomerSystem.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/base/Misses.h"
#include "engine/system/Preferences.h"
#include "platform/JavaBridge.h"
#include "popups/shop/PackagePopups.h"
#include "popups/shop/RewardBoxResultPopupUI.h"
#include "popups/shop/RewardBoxSelectPopupUI.h"
#include "screens/FlyEffects.h"
#include "screens/play/CFramePlay.h"
#include "support/TestGame.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using support::TestGame;
using Manner = DesktopActivity::Manner;

namespace {

constexpr double Opening = 3.2;  // until the last card lies still

RewardMgr& gifts() { return RewardMgr::getInstance(); }

void offer(GiftKind kind, bool special = false) {
  showPopup<RewardBoxSelectPopupUI>(Popup::RewardBoxSelect, kind, special);
}

void openBox(unsigned uid) { showPopup<RewardBoxResultPopupUI>(Popup::RewardBoxResult, uid); }

// Cards are kept as the exp of their product, so the sum over the products is the number held.
int cardsHeld() {
  int cards = 0;
  for (const ProductData& product : PellProductMgr::getInstance().products) cards += product.exp;
  return cards;
}

// Flying rewards are direct children of the play screen, told apart from its other nodes by their
// type.
long flights() {
  return std::ranges::count_if(playFrame().children(), [](const engine::NodePtr& node) {
    return dynamic_cast<GetRewardMoveEffectUI*>(node.get()) != nullptr;
  });
}

// Boxes 1 and 2 hold 100 and 1000 cards, dealt to two products of each rarity.
support::GameSetup withHugeBoxes() {
  const auto box = [](int uid, int cards) {
    return "{\"UID\": " + std::to_string(uid) + R"(, "type": 1, "highThemaFixedDropRateList": [)" +
           std::to_string(cards) + R"(, 1, 1, 1, 1, 1], "highDrawMaxCntByGrade": [1, 1, 1, 1, 1]})";
  };
  // Puts these two boxes in place of the game's own table.
  return {.data = {{"Table/GotchaTable.json", "[" + box(1, 100) + "," + box(2, 1000) + "]"}}};
}

TEST(GiftGuest, ItsBoxIsOpenedByTouchAndItsCardsAreKept) {
  TestGame game;
  resumeCareer(game, {.theme = 2});
  // With the box as the only entry, the guest can't bring another kind of gift.
  gifts().normalGuestRewardTypeRate = {GiftKind::Box};
  CCustomerSystem::getInstance().CreateNormalGiftGuest();
  ASSERT_TRUE(game.waitUntil(
      [&] {
        // The guest's bubble appears at a time the test can't know, so it is tapped whenever it
        // shows, until the choice opens.
        if (game.sees("Button_pop")) game.tap("Button_pop");
        return game.sees("Button_base");
      },
      90));
  game.wait(0.3);
  game.tap("Button_base");
  EXPECT_EQ(game.text("tap_name"), "Gift Box");
  game.wait(Opening);
  const int cards = cardsHeld();
  // The text has a sign before its number, which substr drops. It counts the cards of one product,
  // so the total may be higher.
  EXPECT_GE(cards, std::stoi(game.text("goods_num").substr(1)));

  game.tap("Button_ok");
  game.wait(0.6);
  EXPECT_FALSE(game.sees("Button_ok"));
  EXPECT_GT(flights(), 0);
  EXPECT_THAT(engine::misses(), testing::IsEmpty());
  game.reopen();
  EXPECT_EQ(cardsHeld(), cards);
}

TEST(GiftChoice, TheBiggerGiftNeedsAVideoWatchedToItsEnd) {
  TestGame game;
  beginPlaying(game);
  const double gold = wallet().gold;
  offer(GiftKind::Gold);
  for (const Manner manner : {Manner::Refuse, Manner::Skip, Manner::Oblige}) {
    // Checked at the start of each round, this covers the refused and the skipped video. The gift
    // from the watched one is checked after the loop.
    EXPECT_EQ(wallet().gold, gold);
    game.activity().setManner(manner);
    game.tap("Button_cm");
    game.wait(1.5);
  }
  EXPECT_FALSE(game.sees("Button_cm"));
  EXPECT_EQ(wallet().gold, gold + PellDecoMgr::getInstance().GetGiftBoxRewardGoldByStage() *
                                      gifts().specialGuestGoldRewardForCM_Rate);
}

TEST(GiftChoice, OneOfferGivesOneGift) {
  TestGame game;
  beginPlaying(game);
  offer(GiftKind::Cash);
  game.tap("Button_cm");
  // The plain gift is taken while the video still plays, so the video's end must add nothing.
  game.tap("Button_base");
  game.wait(1.5);
  EXPECT_EQ(wallet().cash, gifts().specialGuestCashRewardForNormal) << "taken during the video";

  wallet().cash = 0;
  game.activity().setManner(Manner::Silent);
  offer(GiftKind::Cash);
  game.tap("Button_cm");
  JavaBridge::getInstance().CallbackVideoCompleted();
  // Here the video has already ended, so the bigger gift stands and the tap on the plain one must
  // not replace or add to it.
  game.tap("Button_base");
  game.wait(0.5);
  EXPECT_EQ(wallet().cash, gifts().specialGuestCashRewardForCM) << "taken just after the video";
}

TEST(GiftChoice, CashTurnsIntoABoxWhenTheDaysAllowanceIsUsed) {
  TestGame game;
  beginPlaying(game);
  // Leaves an allowance of one: the first cash offer uses it up, and the second shows a box
  // instead.
  engine::preferences().setInteger("TimeCashRewardCount", 1);
  offer(GiftKind::Cash, true);
  game.tap("Button_base");
  offer(GiftKind::Cash, true);
  EXPECT_TRUE(game.sees("btn_out_box"));
  game.back();
  EXPECT_FALSE(game.sees("btn_out_box"));
}

TEST(GiftChoice, TheSpecialBoxIsPaidOnceAndNeverOnCredit) {
  TestGame game;
  beginPlaying(game);
  const int cash = gifts().specialGuestPrimiumOpenPrice;
  const double gems = gifts().specialGuestNormalOpenPrice;
  struct Case {
    int cash;
    double gems;
    std::vector<const char*> taps;
    int cashLeft;
    double gemsLeft;
    std::string box;
  };
  // Two taps on premium charge once; a plain tap after a paid premium costs no gems; one cash
  // short, premium is refused and the plain box is bought with gems; one gem short, no box opens
  // and nothing is taken.
  for (const Case& c : {
           Case{2 * cash, gems, {"Button_cm", "Button_cm"}, cash, gems, "Premium Box"},
           Case{cash, gems, {"Button_cm", "Button_base"}, 0, gems, "Premium Box"},
           Case{cash - 1, gems, {"Button_cm", "Button_base"}, cash - 1, 0, "Special Box"},
           Case{0, gems - 1, {"Button_base"}, 0, gems - 1, ""},
       }) {
    wallet().cash = c.cash;
    wallet().gem = c.gems;
    offer(GiftKind::Box, true);
    for (const char* button : c.taps) game.tap(button);
    game.wait(0.3);
    EXPECT_EQ(wallet().cash, c.cashLeft);
    EXPECT_EQ(wallet().gem, c.gemsLeft);
    EXPECT_EQ(game.sees("tap_name") ? game.text("tap_name") : "", c.box);
    // Otherwise this box's name would still be on screen in the next case.
    hidePopup(Popup::RewardBoxResult);
  }

  wallet().gem = gems;
  offer(GiftKind::Box, true);
  game.tap("Button_base");
  // The gems drop between the tap and the payment. The price must be checked when it is paid, or
  // the balance would go below zero.
  wallet().gem = 1;
  game.wait(0.3);
  EXPECT_EQ(wallet().gem, 1) << "spent elsewhere before the box was paid";
  EXPECT_THAT(engine::misses(), testing::IsEmpty());
}

TEST(BoxResult, ADrawOfMoreThanSixIsCreditedInFull) {
  TestGame game(withHugeBoxes());
  resumeCareer(game, {.theme = 12});
  openBox(1);
  game.wait(Opening);
  EXPECT_EQ(cardsHeld(), 100);
  game.back();
  game.tap("Button_ok");
  game.wait(0.6);
  // At most six effects fly, while the 100 cards are credited in full.
  EXPECT_EQ(flights(), 6);
}

TEST(BoxResult, ABoxDismissedEarlyStillGivesItsOwnCardsAndFliesNoOthers) {
  TestGame game(withHugeBoxes());
  resumeCareer(game, {.theme = 12});
  openBox(1);
  game.back();
  openBox(2);
  // Box 2 is still opening and box 1 was dismissed, so a tap now must not send the first box's
  // cards flying.
  game.wait(0.6);
  game.tap("Button_ok");
  game.wait(0.6);
  EXPECT_EQ(flights(), 0);
  game.wait(Opening);
  // 100 from the dismissed box and 1000 from the second.
  EXPECT_EQ(cardsHeld(), 1100);
}

TEST(BoxResult, QuittingWhileABoxOpensLosesNoCards) {
  TestGame game(withHugeBoxes());
  resumeCareer(game, {.theme = 12});
  openBox(1);
  // Comes right after the box opens, so the cards must be saved at the start of the opening and
  // not when it ends.
  game.reopen();
  EXPECT_EQ(cardsHeld(), 100);
}

TEST(PackagePopup, GrantsThePackageThatWasPaidForOnce) {
  TestGame game;
  beginPlaying(game);
  const ShopInfo* package = ShopMgr::getInstance().GetShopInfo(1001);
  const auto buy = [&](const ShopInfo* row, Manner manner) {
    game.activity().setManner(manner);
    showPopup<PackageBuyUI>(Popup::PackageBuy, row);
    game.tap("Button_buy");
    game.wait(0.2);
  };
  buy(package, Manner::Refuse);
  EXPECT_FALSE(isPackageBought(*package));
  EXPECT_FALSE(game.sees("Button_ok"));

  // This purchase stays unanswered while the popup is shown again for package 1003. The
  // completions then name 1001, so its goods must be granted, not those of the package on display.
  buy(package, Manner::Silent);
  buy(ShopMgr::getInstance().GetShopInfo(1003), Manner::Oblige);
  // The store reports the same purchase twice; the cash below equals a single grant.
  for (int i = 0; i < 2; ++i) {
    JavaBridge::getInstance().CallbackPurchaseComplete(true, "", "", package->productId);
  }
  EXPECT_EQ(wallet().cash, goodsOf(*package, 2)->value);
  EXPECT_THAT(GuestMgr::getInstance().regularGuestSetBought,
              testing::ElementsAre(true, true, false, false));
  game.wait(0.8);
  EXPECT_EQ(game.text("x_num4"), "Wooden Box");
  // The regulars fly first, then the boxes, then the cash.
  std::vector<int> launched;
  // Notes a tag in the first frame it appears, which gives the order of launch even though the
  // flights overlap.
  game.afterEachFrame([&](float) {
    for (int tag = 1002; tag <= 1006; ++tag) {
      if (playFrame().childWithTag(tag) && !std::ranges::count(launched, tag))
        launched.push_back(tag);
    }
  });
  game.tap("Button_ok");
  game.wait(0.6);
  // The hook refers to the local list, which is destroyed before the game, so it is removed here.
  game.afterEachFrame({});
  EXPECT_EQ(flights(), 5);
  EXPECT_THAT(launched, testing::ElementsAre(1002, 1003, 1004, 1005, 1006));
  EXPECT_THAT(engine::misses(), testing::IsEmpty());
}

}  // namespace
