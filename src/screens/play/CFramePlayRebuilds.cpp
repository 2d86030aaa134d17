// The two moments at which the store is torn down and built anew: a rebirth, and the next theme.
#include "core/sound/SoundMgr.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/decorate/ThemaCollectUI.h"
#include "screens/play/Hud.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/StoreBuilder.h"

namespace pell {
namespace {

constexpr unsigned LastThema = 12;
constexpr float CameraReturn = 0.5f;

// The stands for noodles and sundries come with theme 4, and must have something to sell.
void grantLateStarterProducts() {
  constexpr unsigned FirstThemaWithThem = 4;
  if (wallet().themaUID < FirstThemaWithThem) return;
  for (const unsigned uid : {5001, 6001}) {
    if (ProductData* product = PellProductMgr::getInstance().GetProductData(uid))
      product->owned = true;
  }
  wallet().SaveProducts();
}

}  // namespace

void CFramePlay::OnThemaComplete() {
  if (themeChanging_ || wallet().themaUID >= LastThema) return;
  if (!PellDecoMgr::getInstance().isCurrentThemaComplete()) return;
  themeChanging_ = true;
  showPopup(Popup::ThemaChange);
}

void CFramePlay::SetRebirth() {
  SoundMgr::getInstance().StopAllEffectSound();
  SetEnableAutoDeco(false);
  endBoosts();
  FinishStageQuest(false);
  hidePopup(Popup::QuestStart);
  ShowSirenEffect(false, false);
  rebuildTheStore();
  PellProductMgr::getInstance().SetRebirth();
  UpdateSafe();
  returnCamera(CameraReturn);
}

void CFramePlay::GoNextThema() {
  hidePopup(Popup::CloudIn);
  endBoosts();
  PellStoreMgr::getInstance().ResetStoreAD();
  GuestMgr::getInstance().giftCycleCount = 0;
  wallet().maxThemaUID = std::max(wallet().maxThemaUID, ++wallet().themaUID);
  rebuildTheStore();
  wallet().SaveMyInfo();  // the theme's number, in one batch with its quests
  PellProductMgr::getInstance().ResetDisplayCnt();
  grantLateStarterProducts();
  returnCamera(CameraReturn);
  SoundMgr::getInstance().PlayBgm(Sound::Music);
  if (collectionUI_) collectionUI_->OpenNextThema();
}

void CFramePlay::endBoosts() {
  FinishAutoDisplay();
  FinishMainStoreBuff();
  wallet().autoDisplayLeft = 0;
}

void CFramePlay::rebuildTheStore() {
  themeChanging_ = false;
  rebuildStore();
  UpdateDecoListItem();
  wallet().SaveDecos();
  hud_->autoDeco.showIfEarned();
  // The new store may have other clerks at its counters.
  SetActiveBuffEmployeeUI();
  SetEmployeeBuffUI(isBuffPanelExpanded());
  if (tab_ == Tab::Shop) UpdateShopUI();  // its prices and offers go by the theme
}

}  // namespace pell
