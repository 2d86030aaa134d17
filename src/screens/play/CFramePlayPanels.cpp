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

constexpr int ShopZ = 13;
constexpr int CollectionZ = 15;

template <class Panel>
std::shared_ptr<Panel> buildPanel(Node& frame, Point anchor, int layoutZ = 1, int z = 2) {
  const auto panel = create<Panel>();
  panel->InitUI();
  panel->attachTo(frame, anchor, layoutZ, z);
  return panel;
}

DecoTableCellUI* activeRowOf(const std::shared_ptr<PellDecoUI>& panel) {
  return panel ? panel->GetCurrentDecoTableCellUI() : nullptr;
}

}  // namespace

void CFramePlay::SetMenu(Tab tab) {
  if (tab == tab_) return;
  if (!tab_) createPanels();
  showOnly(tab);
}

void CFramePlay::createPanels() {
  [[maybe_unused]] const CGameShare& share = CGameShare::getInstance();
  storeUI_ = buildPanel<PellStoreUI>(*this, share.bottom);

  decoUI_ = buildPanel<PellDecoUI>(*this, share.bottom);

  productUI_ = buildPanel<PellProductUI>(*this, share.bottom);

  employeeUI_ = buildPanel<PellEmployeeUI>(*this, share.bottom);

  guestUI_ = buildPanel<PellGuestUI>(*this, share.bottom);

  shopUI_ = buildPanel<ShopUI>(*this, share.top, ShopZ, ShopZ);

  offlineRewardUI_ = PopupUIMgr::getInstance().GetPopupUI(Popup::ADOfflineReward);
  if (offlineRewardUI_) offlineRewardUI_->SetEnableUI(false);
}

void CFramePlay::showOnly(Tab tab) {
  tab_ = tab;
  hud_->tabs.highlight(tab);
  const std::array<CGameUI*, 6> panels{decoUI_.get(),     productUI_.get(), storeUI_.get(),
                                       employeeUI_.get(), guestUI_.get(),   shopUI_.get()};
  for (CGameUI* panel : panels) {
    if (panel) panel->SetEnableUI(false);
  }
  if (CGameUI* panel = panels[static_cast<std::size_t>(tab)]) panel->SetEnableUI(true);
}

void CFramePlay::OnProductSelectedUI(int category) {
  showOnly(Tab::Products);
  if (productUI_) productUI_->SetCategory(category);
}

void CFramePlay::OnProductMgrUI() {
  showOnly(Tab::Products);
  if (!productUI_) return;
  productUI_->SetTabMenu(1);
  productUI_->SetCategoryMenu(0);
}

void CFramePlay::ShowThemaCollectUI(bool show) {
  if (!collectionUI_) {
    collectionUI_ = buildPanel<ThemaCollectUI>(*this, CGameShare::getInstance().bottom, CollectionZ,
                                               CollectionZ);
  }
  collectionUI_->SetEnableUI(show);
}

void CFramePlay::UpdateShopUI() {
  if (shopUI_) shopUI_->SetEnableUI(true);
}

void CFramePlay::DisableProductNoticeUI() {
  if (productUI_) productUI_->DisableNoticeUI();
}

void CFramePlay::UpdateGuestInfo() {
  if (guestUI_) guestUI_->UpdateGuestInfo();
}

void CFramePlay::UpdateGuestList() {
  if (guestUI_) guestUI_->UpdateGuestList();
}

void CFramePlay::UpdateDecoList() {
  if (decoUI_) decoUI_->UpdateDecoList();
}

void CFramePlay::UpdateDecoListItem() {
  if (decoUI_) decoUI_->UpdateDecoListItem();
}

void CFramePlay::UpdateDisplayProductListItem() {
  if (productUI_) productUI_->UpdateDisplayProductListItem();
}

void CFramePlay::StartStoreBUff() {
  if (storeUI_) storeUI_->StartStoreBuff();
}

void CFramePlay::ShowStoreAD(bool show) {
  if (storeUI_) storeUI_->ShowStoreAD(show);
}

void CFramePlay::StartAutoDisplay() {
  if (productUI_ && !productUI_->visible()) UpdateDisplayProductListItem();
  hud_->buttons.showAutoDisplayRunning(true);
}

void CFramePlay::OnUpdatePellStore() {
  if (storeUI_) storeUI_->UpdateStore();
  UpdateDecoList();
  hud_->tabs.showNotices();
}

void CFramePlay::OnUpdateProductList() {
  if (productUI_) productUI_->UpdateProductList();
}

void CFramePlay::OnUpdateEmployeeInfo() {
  if (employeeUI_) employeeUI_->UpdateEmployeeInfo();
}

void CFramePlay::OnUpdateEmployeeList() {
  if (employeeUI_) employeeUI_->UpdateEmployeeListItem();
}

DecoQuestData* CFramePlay::currentDecoQuest() {
  const DecoTableCellUI* row = activeRowOf(decoUI_);
  return row ? row->quest() : nullptr;
}

void CFramePlay::StartAutoBuild() {
  if (DecoTableCellUI* row = activeRowOf(decoUI_)) row->StartAutoBuild();
}

void CFramePlay::StartAutoInstall() {
  if (DecoTableCellUI* row = activeRowOf(decoUI_)) row->StartAutoInstall();
}

void CFramePlay::StartAutoQuest() {
  if (DecoTableCellUI* row = activeRowOf(decoUI_)) row->StartAutoQuest();
}

}  // namespace pell
