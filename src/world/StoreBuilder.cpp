/*
 * Builds the store of the wallet's theme for a game start or for a rebuild. Both ways lay the
 * ground, seat clerks at counters, refresh the decorations and let customers in at the end.
 * openStore looks for its counters on the ground it has just laid, fills an empty staff list and
 * shows the saved stock; rebuildStore clears the old store first and takes the counters from the
 * theme's record. The steps pass their results through the managers' singletons, so their order
 * matters.
 */
#include "world/StoreBuilder.h"

#include <algorithm>

#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/clerks/CCharClerk.h"
#include "characters/dormant/CSpecialSystem.h"
#include "core/CGameShare.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "world/CGameMgr.h"
#include "world/WorldShopFloor.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/modes/CModePlay.h"

namespace pell {

namespace {

constexpr engine::Point ShopFrontView{0, 150};
constexpr int StreetBackground = 0;

// Answers the current theme, or none if the tables lack it.
const DecoThemaInfo* layOutStore() {
  auto& ground = CGroundMgr::getInstance();
  // First, because the pavement shares its depth and has to lie on top of it.
  ground.setOutSideBack(StreetBackground);
  ground.buildOutSideBase();
  ground.LoadStartThemaStore(wallet().themaUID);
  ground.sortOutSideDeco();

  const DecoThemaInfo* thema = PellDecoMgr::getInstance().currentThema();
  // Without a theme record the earlier limit stays, and both callers seat no clerks.
  if (thema) CGameShare::getInstance().customerLimit = thema->limitCustomerCnt;
  return thema;
}

// Employees beyond the counters get no clerk, and counters beyond the employees stay unstaffed.
void seatClerks(const std::vector<unsigned>& counters) {
  // Copying the list fixes the loop's order and length, whatever seatClerk's calls do to the
  // manager's own list. Employees and counters pair by position: the third employee serves at the
  // third counter.
  const std::vector<EmployeeData*> placed = PellEmployeeMgr::getInstance().inFieldList;
  for (std::size_t i = 0; i < std::min(placed.size(), counters.size()); ++i) {
    seatClerk(*placed[i], counters[i]);
  }
}

void staffCounters() {
  auto& staff = PellEmployeeMgr::getInstance();
  const std::vector<unsigned> counters = WorldShopFloor().checkOutSIDs();
  // Runs only when nobody is in the field, with one call per counter, so three counters make three
  // calls. It must come before seatClerks, which reads the same list.
  if (staff.inFieldList.empty()) {
    for (std::size_t i = 0; i < counters.size(); ++i) staff.AddFieldEmployeeData();
    wallet().SaveEmployees();
  }
  seatClerks(counters);
}

void showStock(CModePlay& play, const ProductData& product) {
  const unsigned uid = product.info->UID;
  const DataGoods* goods = CGoodsMgr::getInstance().getData(uid);
  if (!goods) return;

  const int stands = PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category);
  const double room = static_cast<double>(stands) * product.displayMaxCount();
  // Two stands with a display maximum of 50 make room for 100, so a stock of 30 gives a fill of
  // 0.3. Testing the room also keeps the division below from dividing by zero when no stand takes
  // this category. A product without stock still reports a fill of 0.
  const bool stocked = product.stock > 0 && room > 0;
  if (stocked) play.StartDisplay(uid, goods->type);
  const float fill = stocked ? static_cast<float>(product.stock / room) : 0;
  play.SetItemCount(uid, goods->type, fill, product.icon(), 0);
}

// Last of all: customers are placed only where a door leads and goods are on sale.
void letCustomersIn() {
  auto& spawner = CCustomerSystem::getInstance();
  spawner.Reset();
  spawner.Pause(false);
}

}  // namespace

void openStore() {
  // Holds the spawner while the store is incomplete; letCustomersIn releases it at the end.
  CCustomerSystem::getInstance().Pause(true);
  if (layOutStore()) staffCounters();
  CSpecialSystem::getInstance().MakeScheduler();
  CGroundMgr::getInstance().setCenter();
  CDecoMgr::getInstance().UpdateState();
  // Outside play mode there is nothing to show the stock on, and the rest of the opening goes on
  // without it.
  if (CModePlay* play = CGameMgr::getInstance().playMode()) {
    for (const ProductData* product : PellProductMgr::getInstance().displayList) {
      showStock(*play, *product);
    }
  }
  letCustomersIn();
}

void rebuildStore() {
  auto& ground = CGroundMgr::getInstance();
  auto& built = PellDecoMgr::getInstance();
  ground.clear();
  built.ClearBuildedDecoInfo();

  if (const DecoThemaInfo* thema = layOutStore()) seatClerks(thema->checkDecoSID);
  CDecoMgr::getInstance().UpdateState();
  // Only stands whose SID has an entry in the built records get the balloon.
  for (CDeco* stand : ground.getDecoListByType(DecoType::GoodsStand)) {
    if (built.GetBuildedDecoInfo(stand->getSID())) stand->ShowBalloon(BalloonLook::Empty);
  }
  letCustomersIn();
}

void seatClerk(EmployeeData& employee, unsigned counterSid) {
  auto& characters = CCharMgr::getInstance();
  const EmployeeInfo& info = *employee.info;
  const auto parts = {info.clerkHeadPartsUID, info.clerkBodyPartsUID};

  characters.buyClerk(info.clerkUID, "Tolu");
  for (const unsigned part : parts) characters.addClerkParts(info.clerkUID, part, true);
  characters.addClerk(info.clerkUID, counterSid);
  // The clerk must be added before it can be looked up. If the lookup finds none, parts and talk
  // box are skipped, but the counter is still recorded for the employee below.
  if (CCharClerk* clerk = characters.getClerk(info.clerkUID)) {
    for (const unsigned part : parts) clerk->setParts(part);
    const bool talks = info.hasCountedBuff();
    clerk->SetTalkBox(talks, talks ? &employee : nullptr);
    if (talks) clerk->UpdateTalkBox(underlying(employee.buffState));
  }
  PellEmployeeMgr::getInstance().SetEmployeeCheckDecoSid(employee.UID, counterSid);
}

// Does nothing outside play mode or for a product without goods data.
void fillStands(unsigned productUID) {
  CModePlay* play = CGameMgr::getInstance().playMode();
  const DataGoods* goods = CGoodsMgr::getInstance().getData(productUID);
  if (play && goods) play->StartDisplay(productUID, goods->type);
}

void returnCamera(float seconds) {
  CGroundMgr::getInstance().setCamera(ShopFrontView, true, seconds);
}

}  // namespace pell
