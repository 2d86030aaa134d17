/*
 * Maps step numbers to loading jobs and runs those of the step it is asked for. Picture sheets
 * come first, then the managers' data and the world, then the daily allowances, and the last step
 * changes to the play screen. No progress is kept here: the caller counts the steps, and must
 * count up without gaps, because a skipped number leaves its part unloaded and a repeated one runs
 * its jobs again.
 */
#include "app/LoaderSteps.h"

#include <fmt/core.h>

#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "core/data/DataField.h"
#include "core/data/DataMovieMgr.h"
#include "core/data/DataSystem.h"
#include "core/frame/CFrameMgr.h"
#include "core/sound/SoundMgr.h"
#include "core/text/CStringUtil.h"
#include "core/util/Calendar.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/graphics/Pictures.h"
#include "engine/system/Preferences.h"
#include "screens/stores/StoreCharacterMgr.h"
#include "ui/effect/SpineEffectMgr.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/CGameMgr.h"
#include "world/WorldShopFloor.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/touch/CTouchCtrl.h"

using namespace engine;

namespace pell {
namespace {

// Every number from 1 up to this needs a sheet of its own, so a new theme sheet means raising it.
constexpr int ThemeSheets = 12;
constexpr int DailyAutoDisplays = 1;
constexpr int DailyCashRewards = 10;

void addSheets(std::initializer_list<std::string_view> names) {
  // Callers give bare names: "etc" becomes "Img/etc.plist". The views are used only during the
  // call, so temporary strings may be passed.
  for (const auto name : names) pictures().addSheet(fmt::format("Img/{}.plist", name));
}

void addGeneralSheets() {
  addSheets({"button_loading", "etc", "icon", "deco", "deco2", "goods", "cut", "character", "guest",
             "guest2", "intro"});
}

void addThemeSheets() {
  addSheets({"theme_common"});
  for (int theme = 1; theme <= ThemeSheets; ++theme) {
    // Padded to two digits, as the files are named: theme 3 asks for "Img/theme_level03.plist".
    // The formatted string lives until the call ends, which is long enough for the view of it.
    addSheets({fmt::format("theme_level{:02}", theme)});
  }
}

void addProductSheets() {
  addSheets({"item_cracker", "item_etc", "item_fresh", "item_ice", "item_ramen", "item_soda"});
}

void prepareEffects() {
  auto& effects = CEffectMgr::getInstance();
  effects.initialize();
  // Gives the effects a way to find a shop icon. The licence manager is asked each time the
  // function is called, so nothing is looked up during this step.
  effects.shopIconOf = [](unsigned item, int grade) {
    return CLicenseMgr::getInstance().getShopIcon(item, grade);
  };
}

void renewDailyAllowances() {
  const int today = timemday();
  // A restart on the same day stops here, so that it doesn't refill what the player has already
  // used.
  if (preferences().integer("TimeRepeatDay") == today) return;
  preferences().setInteger("TimeRepeatDay", today);
  // Both allowances are set, not added to, so unused ones don't pile up: with 4 cash rewards left
  // over, a new day still starts at 10.
  preferences().setInteger("TimeAutoDisplay", DailyAutoDisplays);
  preferences().setInteger("TimeCashRewardCount", DailyCashRewards);
}

// One entry of the table. The job is a plain function pointer, so a lambda in the table can't
// capture anything and has to reach its manager through getInstance().
struct Job {
  // Need not be unique. Jobs with the same number run in the same frame, in the order of the
  // table.
  int step;
  void (*run)();
};

// The order matters: later steps read what earlier ones loaded. The first two are left free, so
// that the title is drawn before any work.
constexpr Job Jobs[] = {
    {2, addGeneralSheets},
    {3, addThemeSheets},
    {4, addProductSheets},
    {5, [] { AchievementMgr::getInstance().LoadData(); }},
    {6, [] { SigninMgr::getInstance().LoadData(); }},
    {7, [] { PellEmployeeMgr::getInstance().LoadData(); }},
    {8, [] { DataSystem::getInstance().load(); }},
    {9, [] { MyStorePlayMainMgr::getInstance().LoadData(); }},
    {10, [] { RewardMgr::getInstance().LoadData(); }},
    {11, [] { ShopMgr::getInstance().LoadData(); }},
    {12, [] { CTouchCtrl::getInstance().Initialize(); }},
    {13, [] { CGoodsMgr::getInstance().initialize(); }},
    {13, [] { wallet().attachFloor(std::make_unique<WorldShopFloor>()); }},
    {14, [] { DataMovieMgr::getInstance().load(); }},
    {14, [] { DataMovieMgr::getInstance().loadImages(); }},
    {15, prepareEffects},
    {16, [] { CCharMgr::getInstance().Initialize(); }},
    {16, [] { CCustomerSystem::getInstance().Initialize(); }},
    {16, [] { CVisitCustomerSystem::getInstance().Initialize(); }},
    {17, [] { PellDecoMgr::getInstance().LoadData(); }},
    {18, [] { CDecoMgr::getInstance().Initialize(); }},
    {19, [] { PellProductMgr::getInstance().LoadData(); }},
    {20, [] { DataField::getInstance().load(); }},
    {21, [] { CGroundMgr::getInstance().initialize(); }},
    {22, [] { PellGuestMgr::getInstance().LoadData(); }},
    {23, [] { CGameMgr::getInstance().initialize(); }},
    {24, [] { CStringUtil::getInstance().initialize(); }},
    {25, [] { StoreCharacterMgr::getInstance().LoadData(); }},
    {26, [] { SpineEffectMgr::getInstance().LoadData(); }},
    {27, [] { PellStoreMgr::getInstance().LoadData(); }},
    {28, [] { SoundMgr::getInstance().LoadData(); }},
    {29, renewDailyAllowances},
    {LastLoaderStep, [] { CFrameMgr::getInstance().Change(CFrameMgr::eFRAME_TYPE::Play); }},
};

}  // namespace

// A number without a job, such as 0 or 1, does nothing, and the frame passes with only the bar
// moving.
void runLoaderStep(int step) {
  for (const Job& job : Jobs) {
    // The search goes on after a match, because a step can have several jobs: 13 initialises the
    // goods and then attaches the shop floor, and 16 runs three. Stopping at the first would leave
    // the others undone.
    if (job.step == step) job.run();
  }
}

}  // namespace pell
