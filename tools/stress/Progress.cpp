/*
 * Takes a snapshot of the running game as lists of numbers, one list for each subject, with gold
 * and gems kept apart. Two snapshots can be compared number by number only if each list is filled
 * in the same order every time, so the order of the calls to note() matters. The game must have
 * started and have a current theme, because its quests are read through a pointer.
 */
#include "stress/Progress.h"

#include <algorithm>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell::stress {

Progress Progress::now() {
  const MyInfo& my = wallet();
  Progress progress{.gold = my.gold, .gems = my.gem};
  const auto note = [&](const char* subject, auto... numbers) {
    std::vector<double>& list = progress.subjects[subject];
    (list.push_back(static_cast<double>(numbers)), ...);
  };

  // A rebirth resets all of these or none.
  for (const char* subject : {"rebirth", "quests", "products", "stores", "staff", "regulars"}) {
    // As the first number of each list, the level tells apart sets from before and after a
    // rebirth. Stores of level 3 saved at rebirth 0 do not match the same stores at rebirth 1.
    note(subject, my.rebirthLevel);
  }
  note("theme", my.themaUID, my.maxThemaUID);
  note("quests", my.themaUID);
  for (const DecoQuestData& quest : PellDecoMgr::getInstance().currentThema()->quests) {
    note("quests", quest.cleared, quest.builtCount);
  }
  // A first start puts them in another order.
  std::vector<ProductData> products = PellProductMgr::getInstance().products;
  // Sorts a copy, so the game's own order is left alone.
  std::ranges::sort(products, {}, [](const ProductData& product) { return product.info->UID; });
  for (const ProductData& product : products) {
    note("products", product.level, product.grade, product.exp, product.owned);
  }
  for (const StoreData& store : PellStoreMgr::getInstance().stores) note("stores", store.level);
  for (const EmployeeData& employee : PellEmployeeMgr::getInstance().employees) {
    note("staff", employee.level, employee.grade, employee.owned, employee.inField);
  }
  for (const GuestData& guest : PellGuestMgr::getInstance().regularGuests) {
    note("regulars", guest.level);
  }
  note("regulars", my.regularGuestSetIndex);
  for (const bool bought : GuestMgr::getInstance().regularGuestSetBought) note("regulars", bought);
  for (const AchieveData& award : AchievementMgr::getInstance().achieves) {
    note("awards", award.rewarded);
  }

  // One list holds cash, stones and goods, so the cash from before a purchase beside the goods
  // from after it shows up as a set that the player never had.
  const MyShopInfo& shop = ShopMgr::getInstance();
  note("purse", my.cash, my.enchantStone, shop.autoDisplayItemCnt, shop.gemBuffItemCnt);
  for (const int boxes : shop.haveItemCnt) note("purse", boxes);
  return progress;
}

}  // namespace pell::stress
