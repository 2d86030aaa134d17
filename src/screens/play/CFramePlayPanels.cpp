// The play screen's tabs, and what it passes on to their panels.
#include "core/CGameShare.h"
#include "screens/decorate/DecoTableCellUI.h"
#include "screens/decorate/PellDecoUI.h"
#include "screens/decorate/ThemaCollectUI.h"
#include "screens/guests/PellGuestUI.h"
#include "screens/play/Hud.h"
#include "screens/products/PellProductUI.h"
#include "screens/shop/ShopUI.h"
#include "screens/staff/PellEmployeeUI.h"
#include "screens/stores/PellStoreUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace {

// The shop and the collection pass these for both depth arguments of buildPanel, in place of its
// defaults of 1 and 2. The collection's value stays above the shop's.
constexpr int ShopZ = 13;
constexpr int CollectionZ = 15;

// InitUI runs before the panel is attached to the frame. The caller has to store the returned
// pointer, as the frame's other methods reach the panel through it.
template <class Panel>
std::shared_ptr<Panel> buildPanel(Node& frame, Point anchor, int layoutZ = 1, int z = 2) {
  const auto panel = create<Panel>();
  panel->InitUI();
  panel->attachTo(frame, anchor, layoutZ, z);
  return panel;
}

}  // namespace

// A tap on the open tab does nothing here, whereas the methods that call showOnly directly go
// through even if their tab is already open.
void CFramePlay::SetMenu(Tab tab) {
  if (tab != tab_) showOnly(tab);
}

// This must run before showOnly and the forwarding methods below, which use these pointers without
// a check. The theme collection is left out because ShowThemaCollectUI builds it on first use.
void CFramePlay::createPanels() {
  const CGameShare& share = CGameShare::getInstance();
  storeUI_ = buildPanel<PellStoreUI>(*this, share.bottom);
  decoUI_ = buildPanel<PellDecoUI>(*this, share.bottom);
  productUI_ = buildPanel<PellProductUI>(*this, share.bottom);
  employeeUI_ = buildPanel<PellEmployeeUI>(*this, share.bottom);
  guestUI_ = buildPanel<PellGuestUI>(*this, share.bottom);
  shopUI_ = buildPanel<ShopUI>(*this, share.top, ShopZ, ShopZ);

  // This one comes from the popup manager rather than buildPanel, and starts out hidden.
  offlineRewardUI_ = PopupUIMgr::getInstance().GetPopupUI(Popup::ADOfflineReward);
  offlineRewardUI_->SetEnableUI(false);
}

void CFramePlay::showOnly(Tab tab) {
  tab_ = tab;
  hud_->tabs.highlight(tab);
  // The order must match the Tab enum, whose value is the index: Tab::Staff is 3, and panels[3] is
  // employeeUI_. A new tab needs its panel at the same position.
  const std::array<CGameUI*, 6> panels{decoUI_.get(),     productUI_.get(), storeUI_.get(),
                                       employeeUI_.get(), guestUI_.get(),   shopUI_.get()};
  for (CGameUI* panel : panels) panel->SetEnableUI(false);
  panels[static_cast<std::size_t>(tab)]->SetEnableUI(true);
}

// The selection comes after the panel is shown: the panel's onShow makes new sale rows, and a
// selection made before that would go with the old ones.
void CFramePlay::OnProductSelectedUI(int category) {
  showOnly(Tab::Products);
  productUI_->SetCategory(category);
}

void CFramePlay::OnProductMgrUI() {
  showOnly(Tab::Products);
  productUI_->SetTabMenu(1);
  productUI_->SetCategoryMenu(0);
}

// The first call builds the panel, even when it asks to hide it, and later calls reuse it. Until
// then the pointer is null, which is why GoNextThema tests it first.
void CFramePlay::ShowThemaCollectUI(bool show) {
  if (!collectionUI_) {
    collectionUI_ = buildPanel<ThemaCollectUI>(*this, CGameShare::getInstance().bottom, CollectionZ,
                                               CollectionZ);
  }
  collectionUI_->SetEnableUI(show);
}

// This enables the shop without changing tab_ or hiding the other panels, so it suits a moment
// when the shop is already the open tab, as rebuildTheStore checks.
void CFramePlay::UpdateShopUI() { shopUI_->SetEnableUI(true); }

void CFramePlay::DisableProductNoticeUI() { productUI_->DisableNoticeUI(); }

void CFramePlay::UpdateGuestInfo() { guestUI_->UpdateGuestInfo(); }

void CFramePlay::UpdateGuestList() { guestUI_->UpdateGuestList(); }

void CFramePlay::UpdateDecoList() { decoUI_->UpdateDecoList(); }

void CFramePlay::UpdateDecoListItem() { decoUI_->UpdateDecoListItem(); }

void CFramePlay::UpdateDisplayProductListItem() { productUI_->UpdateDisplayProductListItem(); }

void CFramePlay::StartStoreBUff() { storeUI_->StartStoreBuff(); }

void CFramePlay::ShowStoreAD(bool show) { storeUI_->ShowStoreAD(show); }

void CFramePlay::StartAutoDisplay() {
  // Auto restock is carried out by the sale rows, even in a hidden panel, so a hidden panel gets a
  // new set of rows here.
  if (!productUI_->visible()) UpdateDisplayProductListItem();
  hud_->buttons.showAutoDisplayRunning(true);
}

// The dots are drawn last, from the wallet's notice flags as they stand after both panels have
// been updated.
void CFramePlay::OnUpdatePellStore() {
  storeUI_->UpdateStore();
  UpdateDecoList();
  hud_->tabs.showNotices();
}

void CFramePlay::OnUpdateProductList() { productUI_->UpdateProductList(); }

void CFramePlay::OnUpdateEmployeeInfo() { employeeUI_->UpdateEmployeeInfo(); }

void CFramePlay::OnUpdateEmployeeList() { employeeUI_->UpdateEmployeeListItem(); }

// Null when the decoration panel has no current row, so callers must check the result.
DecoQuestData* CFramePlay::currentDecoQuest() {
  const DecoTableCellUI* row = decoUI_->GetCurrentDecoTableCellUI();
  return row ? row->quest() : nullptr;
}

// This and the two methods below do nothing when there is no current row.
void CFramePlay::StartAutoBuild() {
  if (DecoTableCellUI* row = decoUI_->GetCurrentDecoTableCellUI()) row->StartAutoBuild();
}

void CFramePlay::StartAutoInstall() {
  if (DecoTableCellUI* row = decoUI_->GetCurrentDecoTableCellUI()) row->StartAutoInstall();
}

void CFramePlay::StartAutoQuest() {
  if (DecoTableCellUI* row = decoUI_->GetCurrentDecoTableCellUI()) row->StartAutoQuest();
}

}  // namespace pell
