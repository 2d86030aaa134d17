/*
 * Fills a list with one card per theme and plays the timed unveiling of the next theme. Each
 * showing rebuilds the cards and jumps to the current theme's; OpenNextThema builds nothing and
 * relies on the cards and index left by that showing.
 */
#include "screens/decorate/ThemaCollectUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/decorate/ThemaCollectTableCellUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId CloseCollection{12};
}

namespace {
// The unveiling, in seconds from its start.
constexpr float ScrollAt = 0.1f;
constexpr float ScrollSeconds = 2;
// The scroll ends at 0.1 + 2 = 2.1 seconds, so the card is at rest by now.
constexpr float UnlockAt = 2.4f;
// A sixth product opens 6 seconds after the card, at 8.4, and still gets about a second on view.
constexpr float LeaveAt = 9.5f;
}  // namespace

void ThemaCollectUI::InitUI() {
  loadLayout("GUI/Deco/2_deco_theme_view.csb", Dim::Standard);
  list_ = child<ListView>("ListView");
  if (list_) list_->setSnapping(true);
  onTap("Button_out", &ThemaCollectUI::OnCloseButton);
}

void ThemaCollectUI::onShow() {
  UpdateThemaListItem();
  setText("txt", Text::CloseCollection);
  setWidgetEnabled("Button_out", true);
}

void ThemaCollectUI::UpdateThemaListItem() {
  if (!list_) return;
  list_->clear();
  cards_.clear();
  for (int index = 0; const DecoThemaInfo& theme : PellDecoMgr::getInstance().themas) {
    const auto card = ThemaCollectTableCellUI::create();
    card->Init(*list_);
    card->UpdateItem(theme, index++);
    cards_.insert(cards_.begin(), card.get());
  }
  // Later themes sit higher: of 10 cards, theme 3 has index 10 - 3 = 7. This needs UIDs that count
  // up from 1 in table order.
  targetIndex_ = static_cast<int>(cards_.size() - wallet().themaUID);
  scrollToCard(targetIndex_, 0);
}

void ThemaCollectUI::scrollToCard(int index, float seconds) {
  if (list_) list_->scrollToItem(index, {0, 0.2f}, {0, 0}, seconds);
}

void ThemaCollectUI::OpenNextThema() {
  showPopup(Popup::CloudOut);
  setWidgetEnabled("Button_out", false);
  // The next theme is one step up the list. After the last theme this is -1 and no card is
  // unlocked.
  const int next = targetIndex_ - 1;
  after(ScrollAt, [this, next] { scrollToCard(next, ScrollSeconds); });
  after(UnlockAt, [this, next] {
    if (next >= 0 && next < std::ssize(cards_)) cards_[next]->UnlockEffect();
  });
  after(LeaveAt, [this] {
    SetEnableUI(false);
    showPopup(Popup::ThemaStart);
  });
}

}  // namespace pell
