/*
 * Buys from every shelf of the shop: packages, boxes, the daily sale, special offers, tickets and
 * cash for real money. Purchases in cash are settled at once in the wallet and ShopMgr. Those for
 * real money go out through the activity and are granted when JavaBridge reports the pending
 * product as complete. Tests often start with exactly the price, so that an empty wallet proves a
 * single charge, and reopen the game to see what was saved.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/util/Format.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/shop/Purchases.h"
#include "engine/widgets/ScrollView.h"
#include "platform/JavaBridge.h"
#include "screens/shop/ShopUI.h"
#include "support/GameTest.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using Manner = DesktopActivity::Manner;

namespace {

class Shop : public support::GameTest {
 protected:
  void open(const Career& career) {
    resumeCareer(game, career);
    game.tap("Button_payment");
  }

  // Reopening alone does not lead back to the shop: play has to begin and the shop be opened once
  // more.
  void reopen() {
    game.reopen();
    beginPlaying(game);
    game.tap("Button_payment");
  }

  // Scrolls the button to the middle of the screen and taps it.
  void buy(std::string_view button) {
    auto& shelves = dynamic_cast<engine::ScrollView&>(game.node("ScrollView"));
    const float y = shelves.find(button)->pointToScene({}).y;
    // Shifts the content by the button's distance from 600: a button at 1000 moves it by -400 and
    // ends up at 600.
    shelves.setContentPosition({0, shelves.contentPosition().y + 600 - y});
    game.tap(button);
  }

  static ShopMgr& shop() { return ShopMgr::getInstance(); }
};

TEST_F(Shop, NothingIsSoldWithoutTheCash) {
  open({.theme = 2});
  const int stock = shop().saleSlots[0].stock;
  for (const char* button :
       {"pakage1_price", "box_price1", "goods_price1", "sp1_price1", "sp2_price1"}) {
    // Otherwise the message of the previous try could pass for this one's.
    hidePopup(Popup::ShortMessage);
    buy(button);
    EXPECT_EQ(game.text("txt"), "You don't have enough Cash.") << button;
    EXPECT_EQ(wallet().cash, 0) << button;
  }
  EXPECT_FALSE(isPackageBought(*shop().GetShopInfo(1001)));
  EXPECT_FALSE(game.sees("Node_spine_open"));
  EXPECT_EQ(shop().saleSlots[0].stock, stock);
}

TEST_F(Shop, APackageIsSoldOnceAndItsBoxesOpenForFree) {
  constexpr int Cash = 100'000;
  open({.theme = 2, .cash = Cash});
  const ShopInfo& package = *shop().GetShopInfo(1002);
  // The package also pays out cash as one of its goods, so that amount is added back after the
  // price.
  const int left = Cash - package.price() + static_cast<int>(goodsOf(package, 2)->value);
  buy("pakage2_price");

  reopen();
  // This second try must change nothing, which the cash at the end confirms.
  buy("pakage2_price");
  EXPECT_EQ(game.text("pakage2_price1"), "Bought");
  EXPECT_TRUE(GuestMgr::getInstance().regularGuestSetBought[2]);
  buy("box_price2");
  EXPECT_EQ(game.text("tap_name"), "Silver Box");
  EXPECT_EQ(game.text("box_txt_price2"), "2 left");

  reopen();
  // Opening one box left two and cost no cash, since boxes in hand are used before any are paid
  // for.
  EXPECT_EQ(shop().haveItemCnt[4], 2);
  EXPECT_EQ(wallet().cash, left);
}

TEST_F(Shop, ABoxCostsWhatItsStretchOfTheGameAsks) {
  // Themes 3 and 4 lie on either side of a change of price, so an error of one theme would show.
  for (const auto& [theme, stretch] : {std::pair{3u, 0}, {4u, 1}, {9u, 3}}) {
    const int price = RewardMgr::getInstance().GetGotchaInfo(3)->priceByThema[stretch];
    open({.theme = theme, .cash = price});
    buy("box_price3");
    EXPECT_EQ(game.text("box_txt_price3"), insertComma(price));
    EXPECT_EQ(game.text("Text_payment"), "0");
    EXPECT_TRUE(game.sees("Button_ok"));
  }
}

TEST_F(Shop, TheDailySaleSellsCardsUntilItsStockIsGone) {
  open({.theme = 2, .cash = 25});
  constexpr unsigned Snack = 1012;
  const auto snack = [] { return PellProductMgr::getInstance().GetProductData(Snack); };
  ASSERT_FALSE(snack()->isOwned());
  // Two cards at 7 each take 14 of the 25 cash. The remaining 11 would pay for a third, so it is
  // the empty stock that stops it.
  shop().saleSlots[2] = {.productUID = Snack, .stock = 2, .maxStock = 2, .price = 7};
  for (int i = 0; i < 3; ++i) buy("goods_price3");
  EXPECT_EQ(game.text("goods_txt3_2"), "In stock 0/2");

  reopen();
  EXPECT_EQ(wallet().cash, 11);
  EXPECT_EQ(shop().saleSlots[2].stock, 0);
  EXPECT_TRUE(snack()->isOwned());
  // Each card counts as one exp, including the one that made the product owned.
  EXPECT_EQ(snack()->exp, 2);
}

TEST_F(Shop, TheSpecialOffersGiveWhatTheyShow) {
  open({.theme = 2, .cash = shop().GetShopInfo(4001)->price() + shop().GetShopInfo(4002)->price()});
  buy("sp1_price1");
  // Compared as shown text, because the label holds the shortened form of the number.
  EXPECT_EQ(money2String(wallet().gold), game.text("sp1_txt1_1"));
  buy("sp2_price1");
  EXPECT_EQ(money2String(wallet().gem), game.text("sp2_txt1_1"));
  EXPECT_EQ(game.text("Text_payment"), "0");
}

TEST_F(Shop, CashIsGrantedOnlyForThePendingPurchase) {
  open({.theme = 2});
  const ShopInfo& bundle = *shop().GetShopInfo(3002);
  const int amount = static_cast<int>(goodsOf(bundle)->value);
  // Plays the part of the platform's answer to a purchase, which can come late, twice or for the
  // wrong product.
  const auto complete = [](bool ok, const std::string& productId) {
    JavaBridge::getInstance().CallbackPurchaseComplete(ok, "", "", productId);
  };
  const auto callsOf = [&](const char* method) { return game.activity().callsOf(method).size(); };

  game.activity().setManner(Manner::Refuse);
  buy("bill_price2");
  game.wait(0.2);
  complete(true, bundle.productId);
  EXPECT_EQ(wallet().cash, 0) << "refused, then a stray success";

  // The activity now gives no answer, so a purchase stays pending until complete is called.
  game.activity().setManner(Manner::Silent);
  buy("bill_price2");
  // The failure ends the pending purchase and lets the next tap ask again. With the refused one
  // that makes three requests; the tap on bill_price3 adds none.
  complete(false, "");
  buy("bill_price2");
  buy("bill_price3");
  EXPECT_EQ(callsOf("PurchaseProduct"), 3) << "only the last tap found a purchase pending";
  // Neither answer may grant cash or end the wait for the bundle, which is completed just below.
  for (const bool ok : {true, false}) complete(ok, shop().GetShopInfo(3003)->productId);
  EXPECT_EQ(wallet().cash, 0) << "another product";

  // The first success grants the cash and ends the purchase, so the repeated one finds nothing
  // pending.
  for (int i = 0; i < 2; ++i) complete(true, bundle.productId);
  EXPECT_EQ(game.text("Text_payment"), insertComma(amount));
  EXPECT_EQ(callsOf("SetToastPurchase"), 1);
  EXPECT_EQ(callsOf("ZQ_TTeventPurchase"), 1);
  reopen();
  EXPECT_EQ(wallet().cash, amount);
}

TEST_F(Shop, EachPriceTagBuysWhatStandsAboveIt) {
  open({.theme = 2, .cash = 1'000'000});
  game.activity().setManner(Manner::Silent);
  // The parameter type has the tag's format checked when compiling. Places count from 0 and tags
  // from 1.
  const auto tap = [&](fmt::format_string<int> tag, int place) {
    for (const Popup shown : {Popup::ShortMessage, Popup::RewardBoxResult}) hidePopup(shown);
    buy(fmt::format(tag, place + 1));
  };
  // Out of order, so that two crossed tags show.
  for (const int place : {1, 0, 2}) {
    tap("pakage{}_price", place);
    EXPECT_TRUE(isPackageBought(*shop().GetShopInfo(1001 + place))) << place;
  }
  // One of each in hand, so every box opens from the stock and its counter drops to zero.
  shop().haveItemCnt.fill(1);
  for (const int place : {1, 0, 2}) {
    tap("box_price{}", place);
    // The boxes are held in reverse at the end of the array: place 0 is the last entry, place 1
    // the one before it.
    EXPECT_EQ(shop().haveItemCnt.rbegin()[place], 0) << place;
  }
  for (SaleSlot& slot : shop().saleSlots) slot.stock = 1;
  for (const int place : {2, 0, 3, 1}) {
    tap("goods_price{}", place);
    EXPECT_EQ(shop().saleSlots[place].stock, 0) << place;
  }
  for (const int place : {3, 0, 5, 1, 4, 2}) {
    tap("bill_price{}", place);
    const auto asked = game.activity().callsOf("PurchaseProduct");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::get<std::string>(asked.back().arguments.at(0)),
              shop().GetShopInfo(3001 + place)->productId)
        << place;
    // Ends the purchase as failed; while it was pending, the next tag would be turned away.
    JavaBridge::getInstance().CallbackPurchaseComplete(false, "", "", "");
  }
}

TEST_F(Shop, TicketsAreCountedAndSaved) {
  open({.theme = 2, .cash = shop().GetShopInfo(4004)->price()});
  const int tickets = static_cast<int>(goodsOf(*shop().GetShopInfo(4004))->value);
  {
    // The panel's methods are called directly, without a popup in between, and the block lets go
    // of it before the game reopens.
    const auto panel = engine::create<ShopUI>();
    panel->InitUI();
    // The cash covers this one ticket offer, so the gem buff that follows has to be declined.
    panel->BuyAutoDisplay(1);
    panel->BuyGemBuff(0);
  }
  reopen();
  EXPECT_EQ(shop().autoDisplayItemCnt, tickets);
  EXPECT_EQ(shop().gemBuffItemCnt, 0) << "the cash was spent";
}
}  // namespace
