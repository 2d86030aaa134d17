/*
 * Draws the shop's sections and carries out their purchases. A redraw reads the shop's rows, the
 * sale slots and the wallet and writes them into numbered nodes, where place 0 is node 1.
 * Purchases with the game's cash check the goods first, pay next, then change the shared state and
 * redraw. Cash bundles are bought with real money, and their reward waits for the result of the
 * purchase.
 */
#include "screens/shop/ShopUI.h"

#include <fmt/core.h>

#include <utility>

#include "core/CGameShare.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/widgets/ScrollView.h"
#include "platform/ZQMgr.h"
#include "popups/shop/RewardBoxResultPopupUI.h"
#include "screens/Captions.h"
#include "screens/products/ProductView.h"
#include "screens/shop/ShopTexts.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using fmt::format;

namespace Text {
constexpr TextId CurrencySuffix{22};
constexpr TextId PackageBought{6020};
constexpr TextId ShopTitle{6100};
constexpr TextId PackageSection{6101};
constexpr TextId BoxSection{6102};
constexpr TextId SaleSection{6103};
constexpr TextId OfferSection{6105};
constexpr TextId InStock{6110};
constexpr TextId NotEnoughCash{6200};
constexpr TextId CardBought{12001};
constexpr TextId CashBought{12002};
constexpr TextId GoldBought{12003};
constexpr TextId GemsBought{12004};
// BuyAutoDisplay and BuyGemBuff add their index to these ids, so 12006 and 12008 belong to the
// second kind of each ticket.
constexpr TextId AutoDisplayTicketsBought{12005};
constexpr TextId GemBuffTicketsBought{12007};
}  // namespace Text

namespace {

namespace Item {
// The first ids of runs: the place in the section is added, so box 2 is 2003 and cash bundle 5 is
// 3006. The shop's data must keep these ids consecutive.
constexpr unsigned FirstBox = 2001, FirstCashBundle = 3001;
constexpr unsigned Gold = 4001, Gems = 4002;
// Two ids lie between these, so an auto display index of 2 would already name a gem buff ticket.
constexpr unsigned FirstAutoDisplayTickets = 4003, FirstGemBuffTickets = 4005;
}  // namespace Item

// How many of each the layout has room for.
constexpr int Packages = 3, Boxes = 3, SaleSlots = 4, CashBundles = 6, SpecialOffers = 2;
constexpr float TabBarHeight = 100;

ShopMgr& shop() { return ShopMgr::getInstance(); }

// Success means the cash is already gone, so callers ask this last, after the checks that could
// still refuse the sale.
bool pay(int cash) {
  if (spendCash(cash)) return true;
  showShortMessage(Text::NotEnoughCash);
  return false;
}

// The shop's boxes are counted from the last counter down.
int& ownedBoxes(int index) { return shop().haveItemCnt.rbegin()[index]; }

// Follows the row to its reward and takes the box's id from option1. Null comes back if the row or
// its reward is missing, so callers must test the result.
const GotchaInfo* boxOf(const ShopInfo* row) {
  const RewardInfo* reward = row ? goodsOf(*row) : nullptr;
  return reward ? RewardMgr::getInstance().GetGotchaInfo(reward->option1) : nullptr;
}

// The label and the charge both come from here, so they agree as long as the theme grade stays the
// same. The index must lie within priceByThema.
int priceOf(const GotchaInfo& box) { return box.priceByThema[wallet().GetThemaGradeIndex()]; }

double offerAmount(float rate) {
  return PellDecoMgr::getInstance().GetGiftBoxRewardGoldByStage() * rate;
}

}  // namespace

void ShopUI::InitUI() {
  loadLayout("GUI/Shop/5_shop_zq.csb");
  fitToScreen();
  onTaps(*this, {{"pakage1_price", &ShopUI::OnPackageBuy1Button},
                 {"pakage2_price", &ShopUI::OnPackageBuy2Button},
                 {"pakage3_price", &ShopUI::OnPackageBuy3Button},
                 {"box_price1", &ShopUI::OnBoxBuy1Button},
                 {"box_price2", &ShopUI::OnBoxBuy2Button},
                 {"box_price3", &ShopUI::OnBoxBuy3Button},
                 {"goods_price1", &ShopUI::OnProductBuy1Button},
                 {"goods_price2", &ShopUI::OnProductBuy2Button},
                 {"goods_price3", &ShopUI::OnProductBuy3Button},
                 {"goods_price4", &ShopUI::OnProductBuy4Button},
                 {"bill_price1", &ShopUI::OnCashBuy1Button},
                 {"bill_price2", &ShopUI::OnCashBuy2Button},
                 {"bill_price3", &ShopUI::OnCashBuy3Button},
                 {"bill_price4", &ShopUI::OnCashBuy4Button},
                 {"bill_price5", &ShopUI::OnCashBuy5Button},
                 {"bill_price6", &ShopUI::OnCashBuy6Button},
                 {"sp1_price1", &ShopUI::OnSpecialBuy1Button},
                 {"sp2_price1", &ShopUI::OnSpecialBuy2Button}});
  startUpdates();
}

// The shelves hang from the awning and reach down to the tabs, however tall the screen is.
void ShopUI::fitToScreen() {
  auto* shelves = child<engine::ScrollView>("ScrollView");
  if (!shelves) return;
  const CGameShare& share = CGameShare::getInstance();
  // Dividing by the scale turns the visible height into the layout's own units, in which the
  // shelves are measured.
  const float screenHeight = share.visibleSize.height / share.uiScale;
  // The shelves' y is added as a negative offset: at a height of 1280 and a y of -200 they become
  // 1280 - 200 - 100 = 980 tall.
  shelves->setSize({shelves->size().width, screenHeight + shelves->position().y - TabBarHeight});
}

void ShopUI::update(float seconds) {
  // While the shop is hidden, the ticker isn't advanced at all. The redraw in onShow brings the
  // time up to date again.
  if (visible() && clockTicker_.reaches(seconds, 1)) showTimeLeft();
}

void ShopUI::redraw() {
  setTexts({{"sub_txt", Text::ShopTitle},
            {"txt_pakage", Text::PackageSection},
            {"txt_box", Text::BoxSection},
            {"txt_goods", Text::SaleSection},
            {"txt_bill", Text::CashSection},
            {"txt_sp", Text::OfferSection}});
  const auto showSection = [this](ShopCategory category, int room, auto showRow) {
    const std::vector<const ShopInfo*> rows = shop().GetShopInfoList(category);
    // Stops at whichever ends first, the layout's room or the list. Rows beyond the room are not
    // drawn, and places without a row are left untouched.
    for (int i = 0; i < room && i < std::ssize(rows); ++i) (this->*showRow)(i, *rows[i]);
  };
  showSection(ShopCategory::Package, Packages, &ShopUI::showPackage);
  showSection(ShopCategory::Box, Boxes, &ShopUI::showBox);
  showSection(ShopCategory::CashBundle, CashBundles, &ShopUI::showCashBundle);
  showSection(ShopCategory::SpecialOffer, SpecialOffers, &ShopUI::showSpecialOffer);
  // The sale slots are not rows of the shop's list, so they are read straight from saleSlots,
  // which must hold at least SaleSlots entries.
  for (int i = 0; i < SaleSlots; ++i) showSaleSlot(i, shop().saleSlots[i]);
  showTimeLeft();
}

void ShopUI::showPackage(int index, const ShopInfo& row) {
  const int n = index + 1;
  setText(format("Text{}_top", n), row.name.current());
  for (std::size_t i = 0; i < row.goods.size(); ++i) {
    if (const RewardInfo* reward = goodsOf(row, i)) {
      // The second package's first item goes to Text2_1.
      setText(format("Text{}_{}", n, i + 1), reward->name.current());
    }
  }
  const bool bought = isPackageBought(row);
  // This is the text; the button around it has the same name without the final 1, as in
  // pakage2_price.
  const std::string label = format("pakage{}_price1", n);
  // A bought package shows a notice in place of its price, and passing true keeps that notice from
  // turning red.
  bought ? showPrice(*this, label, localized(Text::PackageBought), true)
         : showCashPrice(label, row.price());
  setNodeVisible(format("pakage{}_cash", n), !bought);
  setWidgetEnabled(format("pakage{}_price", n), !bought);
}

void ShopUI::showBox(int index, const ShopInfo& row) {
  const int n = index + 1;
  setText(format("box_title{}", n), row.name.current());
  const GotchaInfo* box = boxOf(&row);
  // Without its box data the row gets its title and nothing more, since the price would have to
  // come from the box.
  if (!box) return;
  setText(format("box_txt{}_2", n), boxCardsText(index));
  setText(format("box_txt{}_3", n), boxRaritiesText(index));
  // Owned boxes are used before cash, so with 2 in hand the label gives that count instead of a
  // price, and the cash icon goes.
  const int owned = ownedBoxes(index);
  const std::string label = format("box_txt_price{}", n);
  owned > 0 ? showPrice(*this, label, format("{}{}", owned, localized(Text::ItemsOwned)), true)
            : showCashPrice(label, priceOf(*box));
  setNodeVisible(format("box_cash{}", n), owned <= 0);
}

void ShopUI::showSaleSlot(int index, const SaleSlot& slot) {
  const int n = index + 1;
  // The sale slots use numbered nodes instead of the default names: slot 1 has goods2, star2_ and
  // goods_Lv2.
  const ProductParts parts{.icon = format("goods{}", n),
                           .rarity = format("icon_grade{}", n),
                           .stars = format("star{}_", n),
                           .name = format("goods_txt{}_1", n),
                           .level = format("goods_Lv{}", n),
                           .expBar = format("goods_loading_bar{}", n),
                           .expText = format("goods_loading_num{}", n)};
  const ProductData* product = PellProductMgr::getInstance().GetProductData(slot.productUID);
  // Clears the stars of the slot's last product, which would otherwise remain when the new id
  // finds none.
  setStars(parts.stars, 0);
  if (product) ProductView(layout(), *product, parts).showTile().showNameAndLevel().showExp();
  setText(format("goods_txt{}_2", n),
          format("{} {}/{}", localized(Text::InStock), slot.stock, slot.maxStock));
  showCashPrice(format("goods_txt_price{}", n), slot.price);
  // Lack of cash doesn't disable the button, so the tap still reaches pay, which says what is
  // missing.
  setWidgetEnabled(format("goods_price{}", n), product && slot.stock > 0);
}

void ShopUI::showCashBundle(int index, const ShopInfo& row) {
  setText(format("bill_txt1_{}", index + 1), row.name.current());
  // This price isn't paid from the player's cash, so it skips showCashPrice and never turns red.
  setText(format("bill_txt_price{}", index + 1),
          withCommas(row.price()) + localized(Text::CurrencySuffix));
}

void ShopUI::showSpecialOffer(int index, const ShopInfo& row) {
  const float rate = index == 0 ? shop().shopBuyGoldRate : shop().shopBuyGemRate;
  setText(format("sp{}_name", index + 1), row.name.current());
  setText(format("sp{}_txt1_1", index + 1), money2String(offerAmount(rate)));
  showCashPrice(format("sp{}_txt_price1", index + 1), row.price());
}

void ShopUI::showCashPrice(Name label, int price) {
  // Having exactly the price counts as enough.
  showPrice(*this, label, withCommas(price), price <= wallet().cash);
}

void ShopUI::showTimeLeft() { setText("goods_time", MakeTimeStringRemainForMidnight()); }

void ShopUI::BuyPackage(int index) {
  // The index points into the same list that redraw shows, so the place tapped and the package
  // sold match.
  const std::vector<const ShopInfo*> packages = shop().GetShopInfoList(ShopCategory::Package);
  if (index < 0 || index >= std::ssize(packages)) return;
  const ShopInfo& package = *packages[index];
  // The order matters: a package that was already bought is turned away before pay can take
  // anything.
  if (isPackageBought(package) || !pay(package.price())) return;
  grantPackage(package);
  redraw();
}

void ShopUI::BuyBox(int index) {
  if (index < 0 || index >= Boxes) return;
  // Here the box is found by id, while redraw goes by the list. The list must therefore hold the
  // boxes in id order for the tapped one to be the one opened.
  const GotchaInfo* box = boxOf(shop().GetShopInfo(Item::FirstBox + index));
  if (!box) return;
  // A reference into the shop's counters, so the decrement changes the stored count. With 1 owned
  // it drops to 0 and no cash is spent; the next box has to be paid for.
  if (int& owned = ownedBoxes(index); owned > 0) {
    --owned;
  } else if (!pay(priceOf(*box))) {
    return;
  }
  // The spent box is saved and the label redrawn before the result popup opens.
  wallet().SaveShop();
  redraw();
  showPopup<RewardBoxResultPopupUI>(Popup::RewardBoxResult, box->UID);
}

void ShopUI::BuyProduct(int index) {
  if (index < 0 || index >= SaleSlots) return;
  SaleSlot& slot = shop().saleSlots[index];
  ProductData* product = PellProductMgr::getInstance().GetProductData(slot.productUID);
  // An unknown product or an empty slot ends the sale before any cash is taken.
  if (!product || slot.stock <= 0 || !pay(slot.price)) return;
  --slot.stock;
  grantCards(*product, 1);
  // The card belongs to the products and the slot's stock to the shop, so both are saved.
  wallet().SaveProducts();
  wallet().SaveShop();
  confirm(Text::CardBought);
}

void ShopUI::BuyCash(int index) {
  const ShopInfo* bundle = shop().GetShopInfo(Item::FirstCashBundle + index);
  if (!bundle) return;
  // The result can come after this method has returned, and the callback uses this; whileAlive
  // ties it to the screen's life. Nothing is granted here.
  purchase_.begin(*bundle, whileAlive([this](bool ok, const std::string& productId) {
    OnPurchaseProductCompleted(ok, productId);
  }));
}

void ShopUI::OnPurchaseProductCompleted(bool ok, const std::string& productId) {
  // Null means there is nothing to hand out, so the method leaves before any cash is added.
  const ShopInfo* bundle = purchase_.settle(ok, productId);
  if (!bundle) return;
  // The reward is looked up under the bundle's own id, not through its goods.
  if (const RewardInfo* cash = RewardMgr::getInstance().GetRewardInfo(bundle->UID)) {
    wallet().addCash(cash->value);
  }
  wallet().UpdateMyInfo(0);
  confirm(Text::CashBought);
  ZQMgr::getInstance().ttPurchase(std::to_string(bundle->priceType), bundle->name.current(),
                                  std::to_string(bundle->UID), static_cast<int>(bundle->UID),
                                  bundle->price());
}

void ShopUI::OnSpecialBuy1Button() {
  const ShopInfo* offer = shop().GetShopInfo(Item::Gold);
  if (!offer || !pay(offer->price())) return;
  // One amount serves both the balance and UpdateMyInfo, which is told of the gold gained; the gem
  // offer passes 0 there.
  const double gold = offerAmount(shop().shopBuyGoldRate);
  wallet().gold += gold;
  wallet().UpdateMyInfo(gold);
  confirm(Text::GoldBought);
}

void ShopUI::OnSpecialBuy2Button() {
  const ShopInfo* offer = shop().GetShopInfo(Item::Gems);
  if (!offer || !pay(offer->price())) return;
  const double gems = offerAmount(shop().shopBuyGemRate);
  wallet().gem += gems;
  wallet().UpdateMyInfo(0);
  // Bought gems count towards the achievement by the amount received, not as one purchase.
  AchievementMgr::getInstance().UpdateAchievement(Achievement::GemsEarned, gems);
  confirm(Text::GemsBought);
}

void ShopUI::BuyAutoDisplay(int index) {
  // Index 1 sells item 4004 and reports it with text 12006.
  buyTickets(Item::FirstAutoDisplayTickets + index, shop().autoDisplayItemCnt,
             Text::AutoDisplayTicketsBought + index);
}

void ShopUI::BuyGemBuff(int index) {
  buyTickets(Item::FirstGemBuffTickets + index, shop().gemBuffItemCnt,
             Text::GemBuffTicketsBought + index);
}

// The counter comes in by reference, so one routine serves both kinds of ticket and changes the
// shop's own count.
void ShopUI::buyTickets(unsigned uid, int& tickets, TextId message) {
  const ShopInfo* row = shop().GetShopInfo(uid);
  const RewardInfo* reward = row ? goodsOf(*row) : nullptr;
  // A row without a reward is refused before payment, so cash is not taken for nothing.
  if (!reward || !pay(row->price())) return;
  // Saturated so that a large reward cannot overflow the int counter: 3 tickets and a reward of 5
  // make 8.
  tickets = saturate(tickets + reward->value);
  wallet().SaveShop();
  confirm(message);
}

void ShopUI::confirm(TextId message) {
  redraw();
  showShortMessage(message);
}

}  // namespace pell
