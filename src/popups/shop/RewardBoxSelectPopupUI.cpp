/*
 * Presents a gift in a plain and a premium version and hands over the one chosen. SetEnableUI
 * settles the kind, puts the offer up and fills the one page that belongs to it. The buttons lead
 * to grant at once, after a short wait for the special box, or after a video. grant takes the
 * offer down before giving anything, so whichever path arrives first wins. Gold and cash go to the
 * wallet with a flight, while boxes open in the result popup.
 */
#include "popups/shop/RewardBoxSelectPopupUI.h"

#include <fmt/core.h>

#include <utility>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/shop/Purchases.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/system/Preferences.h"
#include "popups/shop/RewardBoxResultPopupUI.h"
#include "screens/Captions.h"
#include "screens/RewardFlight.h"
#include "screens/shop/ShopTexts.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId GoldName{20};
constexpr TextId InsideSuffix{117};
constexpr TextId GiftTitle{6001};
constexpr TextId SpecialGiftTitle{6002};
constexpr TextId SmallSum{6003};
constexpr TextId LargeSum{6004};
constexpr TextId OpenFree{6005};
constexpr TextId OpenWithVideo{6006};
constexpr TextId SmallBox{6007};
constexpr TextId LargeBox{6008};
constexpr TextId SmallBoxHint{6009};
constexpr TextId LargeBoxHint{6010};
constexpr TextId OpenPaid{6013};
constexpr TextId SmallBoxCards{6300};
// These three go on by stretch of the game.
constexpr TextId LargeBoxCards{6310};
constexpr TextId SmallSpecialCards{6320};
constexpr TextId LargeSpecialCards{6330};
}  // namespace Text

namespace {

// By gift kind.
constexpr std::array<std::string_view, 4> Pages{"gold", "money", "box", "special"};
// There is no entry for the special box, so kind_ must be ruled out as SpecialBox before indexing.
constexpr std::array Videos{Video::GiftGold, Video::GiftCash, Video::GiftBox};

constexpr char CashGiftsLeftKey[] = "TimeCashRewardCount";
constexpr int FlightZ = 5;

RewardMgr& gifts() { return RewardMgr::getInstance(); }

double giftGold(bool premium) {
  const double gold = PellDecoMgr::getInstance().GetGiftBoxRewardGoldByStage();
  // With 1000 gold for the stage and a rate of 3, the premium gift is 3000.
  return premium ? gold * gifts().specialGuestGoldRewardForCM_Rate : gold;
}

int giftCash(bool premium) {
  return premium ? gifts().specialGuestCashRewardForCM : gifts().specialGuestCashRewardForNormal;
}

bool canAffordSpecialBox(bool premium) {
  // The premium box costs cash, the normal one gems.
  return premium ? wallet().cash >= gifts().specialGuestPrimiumOpenPrice
                 : wallet().gem >= gifts().specialGuestNormalOpenPrice;
}

Point besideCentre(float x) {
  const CGameShare& share = CGameShare::getInstance();
  // The offset grows with the interface: x 100 at a scale of 1.5 lands 150 from the centre.
  return share.centre + Point{x * share.uiScale, 0};
}

void giveGold(bool premium) {
  const double gold = giftGold(premium);
  wallet().gold += gold;
  wallet().UpdateMyInfo(gold);
  RewardFlight{"coin_big.png", To::Gold}.launch(besideCentre(premium ? 100 : -100), FlightZ);
}

void giveCash(bool premium) {
  wallet().addCash(giftCash(premium));
  wallet().UpdateMyInfo(0);
  // Both versions use up one of the cash gifts left, and the count stops at zero. Once it is
  // there, SetEnableUI offers a box in place of cash.
  if (const int left = preferences().integer(CashGiftsLeftKey); left > 0) {
    preferences().setInteger(CashGiftsLeftKey, left - 1);
  }
  RewardFlight{"money_big.png", To::Cash}.launch(besideCentre(premium ? -200 : -100), FlightZ);
}

void openBox(unsigned gotchaUID) {
  showPopup<RewardBoxResultPopupUI>(Popup::RewardBoxResult, gotchaUID);
}

void buySpecialBox(bool premium) {
  if (premium) {
    if (spendCash(gifts().specialGuestPrimiumOpenPrice))
      openBox(gifts().specialGuestCMOpenGotchaUID);
  } else if (canAffordSpecialBox(false)) {
    wallet().gem -= gifts().specialGuestNormalOpenPrice;
    wallet().UpdateMyInfo(0);
    openBox(gifts().specialGuestNormalOpenGotchaUID);
  }
}

void showSum(LayoutView& page, std::string_view label, std::string_view hint, TextId currency,
             double amount) {
  const std::string sum = fmt::format("{} {}", localized(currency), money2String(amount));
  page.setText(label, sum);
  page.setText(hint, sum + localized(Text::InsideSuffix));
}

}  // namespace

void RewardBoxSelectPopupUI::InitUI() {
  loadLayout("GUI/MainUI/1_store_guest_popup.csb", Dim::Standard);
  for (const Name name : Pages) {
    Node* page = child(fmt::format("Node_{}", name));
    if (!page) continue;
    // The buttons have the same names on each page, so the search is limited to this page.
    onTap("Button_base", &RewardBoxSelectPopupUI::OnNormalOpenButton, page);
    onTap("Button_cm", &RewardBoxSelectPopupUI::OnPrimiumOpenButton, page);
    onTap(fmt::format("btn_out_{}", name), &RewardBoxSelectPopupUI::OnCloseButton, page);
  }
}

void RewardBoxSelectPopupUI::SetEnableUI(bool show, GiftKind kind, bool special) {
  SetEnableUI(show);
  if (!show) return;
  // The special flag matters only for a box. It is applied before the fallback below, so a cash
  // gift that has run out becomes a plain box even when the flag is set.
  if (kind == GiftKind::Box && special) kind = GiftKind::SpecialBox;
  const bool outOfCash = kind == GiftKind::Cash && preferences().integer(CashGiftsLeftKey) < 1;
  const bool unknown = kind < GiftKind::Gold || kind > GiftKind::SpecialBox;
  kind_ = outOfCash || unknown ? GiftKind::Box : kind;
  onOffer_ = true;

  for (int i = 0; i < std::ssize(Pages); ++i) {
    Node* page = child(fmt::format("Node_{}", Pages[i]));
    if (!page) continue;
    // Hides the other pages too, as an earlier offer may have left one visible.
    page->setVisible(i == underlying(kind_));
    if (page->visible()) fill(*page);
  }
}

void RewardBoxSelectPopupUI::fill(Node& root) {
  LayoutView page(root);
  // Relies on the two box kinds coming last in GiftKind.
  const bool isBox = kind_ >= GiftKind::Box;
  // Added to the first text id of a series: stretch 2 gives 6312 for the large box and 6322 and
  // 6332 for the special ones. The series start ten apart, which leaves room for stretches 0 to 9.
  const int stretch = wallet().GetThemaGradeIndex();
  page.setTexts({{"tap_name", Text::GiftTitle},
                 {"title_b", isBox ? Text::SmallBox : Text::SmallSum},
                 {"title_cm", isBox ? Text::LargeBox : Text::LargeSum},
                 {"txt_b", Text::OpenFree},
                 {"txt_cm", Text::OpenWithVideo}});
  switch (kind_) {
    case GiftKind::Gold:
      showSum(page, "gold_num1", "num_b", Text::GoldName, giftGold(false));
      showSum(page, "gold_num2", "num_cm", Text::GoldName, giftGold(true));
      break;
    case GiftKind::Cash:
      showSum(page, "money_num1", "money_b", Text::CashName, giftCash(false));
      showSum(page, "money_num2", "money_cm", Text::CashName, giftCash(true));
      break;
    case GiftKind::Box:
      page.setTexts({{"box_b", Text::SmallBoxHint},
                     {"box_cm", Text::LargeBoxHint},
                     {"box_num1", Text::SmallBoxCards},
                     {"box_num2", Text::LargeBoxCards + stretch}});
      break;
    case GiftKind::SpecialBox:
      // Replaces the general title set above, and the two prices below replace the free and video
      // captions.
      page.setTexts({{"tap_name", Text::SpecialGiftTitle},
                     {"box_b", Text::OpenPaid},
                     {"box_cm", Text::OpenPaid},
                     {"box_num1", Text::SmallSpecialCards + stretch},
                     {"box_num2", Text::LargeSpecialCards + stretch}});
      showPrice(page, "txt_b", money2String(gifts().specialGuestNormalOpenPrice),
                canAffordSpecialBox(false));
      showPrice(page, "txt_cm", money2String(gifts().specialGuestPrimiumOpenPrice),
                canAffordSpecialBox(true));
      break;
  }
}

void RewardBoxSelectPopupUI::OnNormalOpenButton() {
  // While a grant is on its way, such as after a video, the plain gift can't be taken instead.
  if (grantPending()) return;
  if (kind_ != GiftKind::SpecialBox) return grant(Opening::Normal);
  SetEnableUI(false);
  // Hiding leaves onOffer_ and kind_ as they are, so the delayed grant still finds its offer.
  if (canAffordSpecialBox(false)) grantSoon([this] { grant(Opening::Normal); });
}

void RewardBoxSelectPopupUI::OnPrimiumOpenButton() {
  if (kind_ == GiftKind::SpecialBox) {
    if (canAffordSpecialBox(true)) grantSoon([this] { grant(Opening::Premium); });
  } else if (offerVideo([this] { OnAdCompleted(); })) {
    // Reported only if the video was really offered. The special box was handled above, so the
    // index stays within Videos.
    wallet().SendVideoBegin(Videos[underlying(kind_)]);
  }
}

void RewardBoxSelectPopupUI::OnAdCompleted() {
  // The offer may have been used or replaced by the time the video ends; then neither the
  // achievement nor the gift is counted.
  if (!onOffer_ || kind_ == GiftKind::SpecialBox) return;
  AchievementMgr::getInstance().UpdateAchievement(Achievement::RewardBoxVideo, 1);
  grant(Opening::Premium);
  // grant doesn't change kind_, so this names the same video as the report at the start.
  wallet().SendVideoComplete(Videos[underlying(kind_)]);
}

void RewardBoxSelectPopupUI::grant(Opening opening) {
  // Takes the offer and tests it in one step. If two grants were scheduled, the second finds false
  // here and gives nothing.
  if (!std::exchange(onOffer_, false)) return;
  // Hidden before the gift is given, so the result popup of a box opens after this one has closed.
  SetEnableUI(false);
  const bool premium = opening == Opening::Premium;
  switch (kind_) {
    case GiftKind::Gold:
      return giveGold(premium);
    case GiftKind::Cash:
      return giveCash(premium);
    case GiftKind::Box:
      return openBox(premium ? gifts().normalGuestCMOpenGotchaUID
                             : gifts().normalGuestNormalOpenGotchaUID);
    case GiftKind::SpecialBox:
      return buySpecialBox(premium);
  }
}

}  // namespace pell
