/*
 * Photographs the shop tab page by page, then the gift, box and package popups. The tab is
 * scrolled by setting its content position, while the popups are shown directly with their
 * arguments. A box result is hidden before the next one is shown.
 */
#include <fmt/core.h>

#include "drive/Career.h"
#include "economy/shop/ShopMgr.h"
#include "engine/widgets/ScrollView.h"
#include "gallery/Gallery.h"
#include "popups/shop/PackagePopups.h"
#include "popups/shop/RewardBoxResultPopupUI.h"
#include "popups/shop/RewardBoxSelectPopupUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

// Takes the picture before it scrolls, so a list that fits its view still gives one. The offset
// grows by one view height a page until it is zero or more: with a view of 800 and a start at
// -1700 it goes to -900, then -100, and the request for 700 brings the end. The node must be a
// ScrollView, or the cast throws.
void photographShelves(Studio& studio, const std::string& name) {
  auto& shelves = dynamic_cast<engine::ScrollView&>(studio.node("ScrollView"));
  for (int page = 1;; ++page) {
    studio.photographAfter(0.2, fmt::format("{}{}", name, page));
    const float y = shelves.contentPosition().y;
    if (y >= 0) return;
    shelves.setContentPosition({0, y + shelves.size().height});
  }
}

const Exhibit shop("tab-shop", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 2, .cash = 60});
  studio.tap("Button_payment");
  photographShelves(studio, "early");

  resumeCareer(studio, {.theme = 10, .cash = 9000});
  // The second slot is sold out before the tab opens, so the shelves are shown with it empty.
  ShopMgr::getInstance().saleSlots[1].stock = 0;
  studio.tap("Button_payment");
  studio.tap("pakage1_price");
  photographShelves(studio, "late");
});

const Exhibit gifts("popup-gift", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 5, .gems = 1e6});
  // The first entry spells out its type so that the list's element type can be deduced; the bare
  // braces after it convert to the same pair.
  for (const auto& [kind, name] : {std::pair{GiftKind::Gold, "gold"},
                                   {GiftKind::Cash, "cash"},
                                   {GiftKind::Box, "box"},
                                   {GiftKind::SpecialBox, "special"}}) {
    showPopup<RewardBoxSelectPopupUI>(Popup::RewardBoxSelect, kind, false);
    studio.photographAfter(0.6, name);
  }
});

const Exhibit boxes("popup-box", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 10});
  for (const auto& [uid, name] : {std::pair{3u, "golden"}, {4u, "gift"}}) {
    showPopup<RewardBoxResultPopupUI>(Popup::RewardBoxResult, uid);
    studio.photographAfter(3.2, name);
    hidePopup(Popup::RewardBoxResult);
  }
});

const Exhibit openings("box-opening", Varies::Never, [](Studio& studio) {
  resumeCareer(studio, {.theme = 5});
  for (const auto& [uid, name] : {std::pair{2u, "silver"}, {7u, "special"}}) {
    showPopup<RewardBoxResultPopupUI>(Popup::RewardBoxResult, uid);
    // The pauses add up, so the six pictures fall at 0.3, 0.9, 1.18, 1.35, 1.55 and 2.15 seconds,
    // numbered from 1.
    for (int moment = 0; const double pause : {0.3, 0.6, 0.28, 0.17, 0.2, 0.6}) {
      studio.photographAfter(pause, fmt::format("{}{}", name, ++moment));
    }
    hidePopup(Popup::RewardBoxResult);
  }
});

const Exhibit packages("popup-package", Varies::ByLanguage, [](Studio& studio) {
  beginPlaying(studio);
  showPopup<PackageBuyUI>(Popup::PackageBuy, ShopMgr::getInstance().GetShopInfo(1003));
  studio.photographAfter(0.6, "offer");
  studio.tap("Button_buy");
  studio.photographAfter(1.2, "result");
});

}  // namespace
}  // namespace pell::gallery
