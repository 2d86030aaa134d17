/*
 * Carries out a rebirth: it pays the stones, takes the price, and resets the wallet, decoration
 * quests, products, stores, field staff and active regulars. The steps share the wallet and the
 * managers' singletons. Where levels are reset, the upgrade costs are recomputed at once, while
 * the margins wait for the buffs to be refreshed at the end. The saves run last, so that they
 * write the finished state.
 */
#include "economy/Rebirth.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {
namespace {

constexpr double StartingGold = 2000;
constexpr unsigned StartingThema = 3;

void settle(const RebirthDeal& deal) {
  wallet().enchantStone += deal.stones;
  wallet().cash -= deal.price;
  ++wallet().rebirthLevel;
  AchievementMgr& achievements = AchievementMgr::getInstance();
  achievements.UpdateAchievement(Achievement::RebirthStones, deal.stones);
  achievements.UpdateAchievement(Achievement::Rebirth, 1);
}

void resetWallet() {
  MyStorePlayMainMgr& my = wallet();
  my.gold = StartingGold;
  my.gem = 0;
  my.themaUID = StartingThema;
  my.autoDisplayLeft = 0;
}

void resetQuests() {
  wallet().stageQuestRunning = false;
  PellDecoMgr& themes = PellDecoMgr::getInstance();
  themes.isInstalling = false;
  for (DecoThemaInfo& theme : themes.themas) {
    for (DecoQuestData& quest : theme.quests) {
      quest.builtCount = 0;
      quest.cleared = false;
    }
  }
  // Runs after the loop, so that the buff is worked out with no decoration built.
  themes.MakeDecoBuffValue();
}

void resetProducts() {
  PellProductMgr& catalogue = PellProductMgr::getInstance();
  for (ProductData& product : catalogue.products) {
    // Only level and stock start over; owned, grade and exp stay, so a product raised to grade 3
    // is still grade 3 at level 1.
    product.level = 1;
    product.stock = 0;
  }
  catalogue.MakeAllUpgradeCost();
}

void resetStores() {
  PellStoreMgr& chain = PellStoreMgr::getInstance();
  chain.ResetStoreAD();
  wallet().ShowStoreAD(false);
  for (StoreData& store : chain.stores) store.level = store.info->startLevel();
  chain.MakeAllUpgradeCost();
}

// The regulars of the other sets keep their levels.
void resetRegulars() {
  PellGuestMgr& guests = PellGuestMgr::getInstance();
  for (GuestData* regular : guests.activeSet) regular->level = 1;
  guests.MakeAllUpgradeCost();
}

}  // namespace

void beReborn(const RebirthDeal& deal) {
  settle(deal);
  resetWallet();
  resetQuests();
  resetProducts();
  resetStores();
  PellEmployeeMgr::getInstance().ResetInFieldEmpoyeeData();
  resetRegulars();

  MyStorePlayMainMgr& my = wallet();
  my.refreshBuffs();  // every margin, without the staff who have just left their counters
  my.UpdateMyInfo(0);
  my.SaveDecos();
  my.SaveProducts();
  my.SaveStores();
  my.SaveEmployees();
  my.SaveGuests();
}

}  // namespace pell
