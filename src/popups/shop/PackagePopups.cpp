/*
 * Offers a package for purchase and then shows what it contained. The offer popup closes as soon
 * as buying starts, and its purchase_ carries the order until the store answers. A settled order
 * yields the package, which is granted before the result popup opens. The result popup has five
 * places, and closing it sends the contents of each flying toward the matching counter or tab.
 */
#include "popups/shop/PackagePopups.h"

#include <fmt/core.h>

#include <array>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "economy/guests/PellGuestMgr.h"
#include "screens/Captions.h"
#include "screens/RewardFlight.h"
#include "screens/play/CFramePlay.h"
#include "screens/shop/ShopTexts.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;
using fmt::format;

namespace Text {
constexpr TextId FirstSetName{6119};
constexpr TextId FirstBoxName{6123};
constexpr TextId BuyPackage{6130};
constexpr TextId CashPurpose{6140};
}  // namespace Text

namespace {

// What a package holds, in the order of its goods.
enum Goods { Regulars, Boxes, Cash };

// The first package holds the first of the shop's boxes, and so on.
int boxIndexOf(const ShopInfo& package) {
  // UID 1001 gives index 0 and 1003 gives 2; the index is also added to the first box name's text
  // id.
  constexpr unsigned FirstPackage = 1001;
  return static_cast<int>(package.UID - FirstPackage);
}

// That of the set's first regular; empty when there is none.
std::string portraitOf(const ShopInfo& package) {
  const RewardInfo* set = goodsOf(package, Regulars);
  const auto& sets = wallet().regularGuestSetUIDList;
  // option1 is an index into the list of sets. Both it and the set's size are checked before the
  // first regular is read.
  if (!set || set->option1 >= sets.size() || sets[set->option1].empty()) return {};
  const GuestData* guest = PellGuestMgr::getInstance().GetRegularGuestData(sets[set->option1][0]);
  return guest ? guest->info->iconName : "";
}

}  // namespace

void PackageBuyUI::InitUI() {
  loadLayout("GUI/Shop/5_shop_popup_package.csb", Dim::Standard);
  onTap("btn_out", &PackageBuyUI::OnCloseButton);
  onTap("Button_buy", &PackageBuyUI::OnBuyButton);
}

void PackageBuyUI::SetEnableUI(bool show, const ShopInfo* package) {
  PopupUI::SetEnableUI(show);
  if (!show) return;
  package_ = package;
  // Without a package the popup still opens, but its texts stay as they were and the buy button
  // does nothing.
  if (!package) return;
  setText("tap_name", package->name.current());
  setTexts({{"Button_buy_txt", Text::BuyPackage}, {"bill_class", Text::CashSection}});
  if (const RewardInfo* set = goodsOf(*package, Regulars)) showRegulars(*set);
  if (goodsOf(*package, Boxes)) showBoxes();
  if (const RewardInfo* cash = goodsOf(*package, Cash)) {
    setText("bill_num", withCommas(saturate(cash->value)));
    setTexts({{"list3_txt1", Text::CashSection}, {"list3_txt2", Text::CashPurpose}});
  }
}

void PackageBuyUI::showRegulars(const RewardInfo& set) {
  const auto& sets = wallet().regularGuestSetInfo;
  if (set.option1 >= sets.size()) return;
  // Set 2 takes text 6121. Only 6119 to 6122 are free for set names, as 6123 begins the box names.
  const TextId name = Text::FirstSetName + static_cast<int>(set.option1);
  setSpriteFrameName("character", portraitOf(*package_));
  setTexts({{"character_class", name}, {"list1_txt1", name}});
  setText("list1_txt2", regularsBonusText(sets[set.option1].bonus));
}

void PackageBuyUI::showBoxes() {
  const int box = boxIndexOf(*package_);
  setSpriteFrameName("box", package_->iconName);
  setTexts({{"box_class", Text::FirstBoxName + box}, {"list2_txt1", Text::FirstBoxName + box}});
  setText("list2_txt2",
          format("{}\n{}", localized(boxCardsText(box)), localized(boxRaritiesText(box))));
}

void PackageBuyUI::OnBuyButton() {
  // One order at a time: a tap during a pending purchase is ignored.
  if (!package_ || purchase_.isPending()) return;
  OnCloseButton();
  // The answer arrives when the popup is already hidden, so the callback is tied to the object's
  // lifetime and not to its being visible.
  purchase_.begin(*package_, whileAlive([this](bool ok, const std::string& productId) {
    OnPurchaseProductCompleted(ok, productId);
  }));
}

void PackageBuyUI::OnPurchaseProductCompleted(bool ok, const std::string& productId) {
  // The package comes from the order itself, not from package_, which another showing may have
  // replaced meanwhile. Null means there is nothing to grant.
  const ShopInfo* package = purchase_.settle(ok, productId);
  if (!package) return;
  grantPackage(*package);
  // Redrawing the shop also shows it, which mustn't happen over another tab.
  if (playFrame().currentTab() == Tab::Shop) playFrame().UpdateShopUI();
  showPopup<PackageBuyResultUI>(Popup::PackageBuyResult, package);
}

void PackageBuyResultUI::InitUI() {
  loadLayout("GUI/Shop/5_shop_popup_package2.csb", Dim::Standard);
  for (const Name button : {"btn_out", "Button_ok"}) {
    onTap(button, &PackageBuyResultUI::OnCloseButton);
  }
}

void PackageBuyResultUI::SetEnableUI(bool show, const ShopInfo* package) {
  PopupUI::SetEnableUI(show);
  if (!show) return;
  package_ = package;
  if (!package) return;
  setText("tap_name", package->name.current());
  setText("Button_ok_txt", Text::Yes);
  setText("Button_buy_txt_0", "");
  if (goodsOf(*package, Regulars)) setSpriteFrameName("character", portraitOf(*package));
  const RewardInfo* boxes = goodsOf(*package, Boxes);
  // Widget numbers count the regulars as place 1, so the boxes use 2 to 4 and the cash uses 5. A
  // package of five boxes still shows three.
  for (int i = 0; boxes && i < std::min(saturate(boxes->value), MostBoxes); ++i) {
    setText(format("x_num{}", i + 2), Text::FirstBoxName + boxIndexOf(*package));
    setSpriteFrameName(format("box_image{}", i + 2), package->iconName);
  }
  if (const RewardInfo* cash = goodsOf(*package, Cash)) {
    setText("x_num5", withCommas(saturate(cash->value)));
  }
}

void PackageBuyResultUI::flyFrom(int place) {
  // Indexed by place, so the table needs as many entries as Places. If Places grew without a new
  // entry here, the last one would be a null member pointer.
  constexpr std::array<void (PackageBuyResultUI::*)(), Places> Flights{
      &PackageBuyResultUI::OnGetMove1, &PackageBuyResultUI::OnGetMove2,
      &PackageBuyResultUI::OnGetMove3, &PackageBuyResultUI::OnGetMove4,
      &PackageBuyResultUI::OnGetMove5};
  (this->*Flights[place])();
}

void PackageBuyResultUI::GetMove(int item) {
  constexpr Point PictureInPlace{0, -100};
  const Node* place = child(format("Node_list{}", item + 1));
  if (!package_ || !place) return;
  // Cash is the default and remains for item 4. Item 0 becomes the regulars' portrait, and items 1
  // to 3 become boxes.
  RewardFlight flight{"money_big.png", To::Cash};
  if (item == 0) {
    flight = {portraitOf(*package_), To::RegularsTab};
  } else if (item <= MostBoxes) {
    flight = {package_->iconName, To::ProductsTab, 0.3f};
  }
  flight.launch(place->pointToScene(PictureInPlace), FlightZ, item);
}

}  // namespace pell
