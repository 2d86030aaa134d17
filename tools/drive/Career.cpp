/*
 * Puts a running game into a chosen state by writing to its managers directly. resumeCareer() sets
 * the player's numbers, then quests and belongings, saves the lot and restarts, so that the game
 * comes up from those saves as it would for a returning player. restockStands() instead changes
 * the game in place and saves nothing.
 */
#include "drive/Career.h"

#include "core/util/Numbers.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/system/Preferences.h"
#include "world/CGameMgr.h"
#include "world/StoreBuilder.h"
#include "world/modes/CModePlay.h"

namespace pell {
namespace {

void clearQuests(std::optional<int> questsLeft) {
  DecoThemaInfo* theme = PellDecoMgr::getInstance().currentThema();
  if (!theme) throw std::runtime_error("there is no such theme");
  // Quests are cleared from the front: with 10 quests and 3 left, the first 7 are. Without a
  // number none is, and a number above the total clears none either.
  const int cleared = questsLeft ? static_cast<int>(theme->quests.size()) - *questsLeft : 0;
  for (int i = 0; DecoQuestData & quest : theme->quests) {
    quest.cleared = i++ < cleared;
    quest.builtCount = quest.cleared ? quest.info->buildSteps : 0;
  }
}

// Only adds: what is owned already stays owned, and a store above level 1 keeps its level.
void acquireUpTo(unsigned theme) {
  for (ProductData& product : PellProductMgr::getInstance().products) {
    if (product.info->openThemaUID <= theme) product.owned = true;
  }
  for (StoreData& store : PellStoreMgr::getInstance().stores) {
    if (store.info->UID <= theme) store.level = std::max(store.level, 1.0);
  }
  PellEmployeeMgr& staff = PellEmployeeMgr::getInstance();
  for (EmployeeData& employee : staff.employees) {
    if (employee.info->openThemaUID <= theme) employee.owned = true;
    // Worked out anew for each employee, because placing one may use up the last free place. Staff
    // owned from before are placed too, whatever their theme.
    const bool counterFree =
        std::ssize(staff.inFieldList) < PellDecoMgr::getInstance().currentThema()->limitEmployeeCnt;
    if (employee.owned && !employee.inField && counterFree)
      staff.SetInFieldEmployeeData(employee.UID);
  }
}

}  // namespace

void beginPlaying(Driver& game) {
  game.finishLoading();
  // The button is looked for first because tap() throws when it isn't in view.
  if (game.sees("Button_out")) game.tap("Button_out");
}

void resumeCareer(Driver& game, const Career& career) {
  game.finishLoading();
  MyStorePlayMainMgr& player = wallet();
  player.themaUID = player.maxThemaUID = career.theme;
  player.gold = career.gold;
  player.gem = career.gems;
  player.enchantStone = career.stones;
  player.cash = career.cash;
  player.rebirthLevel = career.rebirthLevel;
  // Has to precede acquireUpTo(), which uses the current theme without a check; this call throws
  // if there is none.
  clearQuests(career.questsLeft);
  acquireUpTo(career.theme);
  rebuildStore();
  PellProductMgr::getInstance().SetDisplayProductList();
  for (const char* seen : {"Guide1Clear", "Guide2Clear", "Guide3Clear", "Guide4Clear",
                           "Tutorial1Clear", "Tutorial2Clear"}) {
    engine::preferences().setInteger(seen, 1);
  }
  // These saves have to come before the restart, which ends the game that holds the changes.
  player.SaveMyInfo();
  player.SaveDecos();
  player.SaveProducts();
  player.SaveStores();
  player.SaveEmployees();

  game.restart();
  beginPlaying(game);
}

// Sets the stock outright instead of adding to it: two stands for a product that shows 10 give 20.
// It needs the play mode, so the play screen has to be reached first.
void restockStands() {
  for (ProductData* product : PellProductMgr::getInstance().displayList) {
    const int category = product->info->category;
    // Counted in floating point, as the game does: a spoiled table may ask for more than an int
    // holds.
    product->stock = saturate(double(PellDecoMgr::getInstance().GetDisplayDecoCount(category)) *
                              product->displayMaxCount());
    CGameMgr::getInstance().playMode()->StartDisplay(product->info->UID, category);
  }
}

}  // namespace pell
