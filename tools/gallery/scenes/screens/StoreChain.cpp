/*
 * Shows the chain of stores, its shop fronts, the regulars and the video offers. Each exhibit
 * resumes a career with chosen means, adjusts the wallet or a manager where needed, and mostly
 * opens its screen by the button. One shared pause gives the screens time to settle before a
 * picture.
 */
#include <cmath>

#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "engine/widgets/ListView.h"
#include "gallery/Gallery.h"
#include "popups/videos/ADPlayPopupUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

constexpr double Settled = 0.9;

// Needs the store tab to be open, and the node to be a ListView: a cast to a reference throws on
// anything else.
void scrollToRow(Studio& studio, int row) {
  dynamic_cast<engine::ListView&>(studio.node("ListView_1")).scrollToItem(row, {0, 1}, {0, 1});
}

void growTheChain() {
  // The level is halved before each use and only the amount handed out is rounded down: 1250, 625,
  // 312 from 312.5, then 156 from 156.25. Closed stores are passed over and use up no halving.
  for (double level = 2500; StoreData & store : PellStoreMgr::getInstance().stores) {
    if (store.isOpen()) PellStoreMgr::AddLevels(store, std::floor(level /= 2));
  }
}

const Exhibit stores("tab-stores", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.gold = 60});
  studio.tap("Bottom_button3");
  wallet().ShowStoreAD(true);
  studio.photographAfter(Settled, "early");

  resumeCareer(studio, {.theme = 10, .gold = 4e12, .cash = 500});
  growTheChain();
  studio.tap("Bottom_button3");
  wallet().StartStoreBuff();
  studio.wait(3);
  studio.tap("upgrade_Button", 1);
  studio.photographAfter(0.3, "late");
  scrollToRow(studio, 9);
  studio.photographAfter(Settled, "last");
});

const Exhibit fronts("store-fronts", Varies::Never, [](Studio& studio) {
  resumeCareer(studio, {.theme = 12, .gold = 1e12});
  studio.tap("Bottom_button3");
  // Rows 0, 3, 6 and 9 come to the fore in turn, and the pictures are named from one: 1, 4, 7 and
  // 10.
  for (int row = 0; row < 12; row += 3) {
    scrollToRow(studio, row);
    studio.photographAfter(Settled, std::to_string(row + 1));
  }
});

const Exhibit regulars("tab-regulars", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.gold = 5});
  studio.tap("Bottom_button6");
  studio.photographAfter(Settled, "early");

  resumeCareer(studio, {.theme = 10, .gold = 4e12});
  GuestMgr::getInstance().regularGuestSetBought = {true, false, false, true};
  studio.tap("Bottom_button6");
  studio.tap("change");
  studio.photographAfter(Settled, "sets");
  studio.tap("Button_change4");
  studio.back();
  // Counts from 1 up to 14, which makes fourteen taps.
  for (int level = 1; level < 15; ++level) studio.tap("Button", 1);
  studio.photographAfter(Settled, "late");
});

const Exhibit videos("popup-videos", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 3, .cash = 50});
  wallet().autoDisplayADPlayCnt = 1;
  ShopMgr::getInstance().gemBuffItemCnt = 2;
  studio.tap("alba_button");
  studio.photographAfter(Settled, "auto-restock");
  studio.back();
  studio.tap("pr_button");
  studio.photographAfter(Settled, "gem-buff");
  studio.back();
  showPopup<ADPlayPopupUI>(Popup::ADPlay, ADPlayPopupUI::Offer::StoreIncome);
  studio.photographAfter(Settled, "rush-hour");
  studio.back();
  studio.away(3600);
  studio.wait(2);
  // Set before the tap that asks for the video, so the picture shows what follows a refusal after
  // an hour, 3600 seconds, away.
  studio.activity().setManner(DesktopActivity::Manner::Refuse);
  studio.tap("Button_doubleget");
  studio.photographAfter(Settled, "offline");
});

}  // namespace
}  // namespace pell::gallery
