/*
 * Takes the game's singletons down in one written sequence: pages, menus and touch first, then the
 * world and its people, then data, stores and services. Nothing here works out the order, so a new
 * manager must be placed by hand, ahead of whatever its own ending still calls. resetGame builds
 * on destroyGame and goes on to the engine's own state.
 */
#include "app/Teardown.h"

#include "app/consoles/CDebugConsole.h"
#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/dormant/CSpecialSystem.h"
#include "core/CGameOption.h"
#include "core/CGameShare.h"
#include "core/data/DataField.h"
#include "core/data/DataMovieMgr.h"
#include "core/data/DataSystem.h"
#include "core/data/DataUIMgr.h"
#include "core/data/DataUser.h"
#include "core/data/dormant/DataSpriteMgr.h"
#include "core/frame/CFrameMgr.h"
#include "core/sound/SoundMgr.h"
#include "core/text/CStringUtil.h"
#include "core/text/LocalizeTextManager.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/PushNotificationManager.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "platform/AdMgr.h"
#include "screens/stores/StoreCharacterMgr.h"
#include "ui/effect/SpineEffectMgr.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "ui/kit/CPage.h"
#include "ui/kit/UITouch.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {

void destroyGame() {
  CPageController::destroyInstance();
  CBottomMenu::destroyInstance();
  CTopMenu::destroyInstance();
  UITouchMgr::destroyInstance();
  CTouchCtrl::destroyInstance();
  CEffectMgr::destroyInstance();
  CLicenseMgr::destroyInstance();
  CDecoMgr::destroyInstance();
  CCustomerSystem::destroyInstance();
  CVisitCustomerSystem::destroyInstance();
  CSpecialSystem::destroyInstance();
  // The ground is still there at this point. The characters were added to it as children, and this
  // manager's destructor detaches each of them.
  CCharMgr::destroyInstance();
  CCollisionInfo::destroyInstance();
  CCollisionOutSide::destroyInstance();
  CGroundMgr::destroyInstance();
  // findInstance may give null, so a world that was never made is passed over. By now the
  // decorations, characters and ground are gone, while the shared settings, goods and data
  // singletons still exist, which bounds what clear() can work with.
  if (CGameMgr* world = CGameMgr::findInstance()) world->clear();
  CGameMgr::destroyInstance();
  CGameShare::destroyInstance();
  CFrameMgr::destroyInstance();
  CStringUtil::destroyInstance();
  // The console reads CGameShare when it is built, shown or given a command, and not when it goes,
  // so it can follow the share.
  CDebugConsole::destroyInstance();
  CGameOption::destroyInstance();
  CGoodsMgr::destroyInstance();
  DataField::destroyInstance();
  DataMovieMgr::destroyInstance();
  DataSpriteMgr::destroyInstance();
  DataSystem::destroyInstance();
  DataUIMgr::destroyInstance();
  DataUser::destroyInstance();
  MyStorePlayMainMgr::destroyInstance();
  StoreCharacterMgr::destroyInstance();
  SpineEffectMgr::destroyInstance();
  PellStoreMgr::destroyInstance();
  PellDecoMgr::destroyInstance();
  PellProductMgr::destroyInstance();
  PellEmployeeMgr::destroyInstance();
  PellGuestMgr::destroyInstance();
  LocalizeTextManager::destroyInstance();
  PopupUIMgr::destroyInstance();
  GuestMgr::destroyInstance();
  RewardMgr::destroyInstance();
  AchievementMgr::destroyInstance();
  ShopMgr::destroyInstance();
  AdMgr::destroyInstance();
  SoundMgr::destroyInstance();
  PushNotificationManager::destroyInstance();
}

// The managers go first because some hold nodes, as CCharMgr holds its characters. Those nodes are
// detached before the pictures are cleared.
void resetGame() {
  destroyGame();
  engine::pictures().clear();
  engine::director().giveKeyboardTo(nullptr);
}

}  // namespace pell
