/*
 * Sets up the economy for tests: writes small tables into the runtime, loads the managers from
 * them and starts the game with a screen and a shop floor that take notes. Tests then change
 * records directly, move time with tick() and compare the notes and sums. Reopening restarts the
 * runtime and goes through the same load, so what survives must come from a save file. The tables
 * stay in place across restarts and aren't written again.
 */
#include "economy/EconomyFixture.h"

#include <fmt/format.h>

#include "core/text/LocalizeTextManager.h"
#include "economy/Rows.h"
#include "engine/system/Clock.h"

namespace pell {

namespace {

// Each name becomes the file Table/<name>.json. The expected numbers in the tests follow from
// these rows, so a changed value can break a test far away. Many rows leave fields out or have
// lists that are too short, and tests rely on that: product 1001 has lists for two grades, and a
// third gives a margin of 0. There are seven regular guests, of type 10, one more than the six
// that serve by default. Texts fill the second language slot and leave the first one empty.
constexpr std::pair<const char*, const char*> Tables[] = {
    {"LocalizeTextTable", R"([
      {"UID": 7110, "koreaString": ["", "Safe is full"]},
      {"UID": 11001, "koreaString": ["", "Auto for %d"]},
      {"UID": 11002, "koreaString": ["", "Up %d%%"]}])"},
    {"GameDataTable", R"({
      "storeAD_coolTime": 4, "storeAD_readyWaitTime": 2, "mainStoreBuffTime": 2,
      "giftGuestCoolTime": 3, "safeBoxChargeTime": 600, "normalGuestRewardTypeRate": [[1]],
      "firstRebirthConditionStage": 6, "rebirthConditionStage": 8,
      "newOpenProductUIDList": [[1001, 2001, 0, 0, 0, 0], [1002, 0, 0, 0, 0, 0]]})"},
    {"StoreTable", R"([
      {"UID": 1, "questTime": 1, "startMargin": 10, "marginFactor": 0.5, "startUpgradeCost": 10,
       "characterOpenLevelList": [[10, 1, 1], [20, 1, 4], [30, 2, 9]]},
      {"UID": 2, "questTime": 2, "startMargin": 100},
      {"UID": 3, "questTime": 0, "startMargin": 1000}])"},
    {"ProductTable", R"([
      {"UID": 1001, "category": 1, "openThemaUID": 1, "sellTime": 2, "startUpgradeCost": 10,
       "iconName": [["a1"], ["a2"]], "startMargin": [[8], [40]], "marginFactor": [[0.5], [0.25]],
       "sellCountOneTime": [[3], [1]], "displayMaxCount": [[4], [9]]},
      {"UID": 1002, "category": 1, "openThemaUID": 2, "sellTime": 10, "originGrade": 1},
      {"UID": 2001, "category": 2, "openThemaUID": 1},
      {"UID": 2012, "category": 2, "openThemaUID": 12, "originGrade": 4}])"},
    {"EnchantProductTable", R"([{"grade": 1, "needNextEnchantExp": [5, 3, 9, 9, 9]}])"},
    {"EmployeeTable", R"([
      {"UID": 1, "buffInfoList": [[0, 2, 1], [1, 1, 1], [3, 1, 0]],
       "BuffValueList1": [[[2.7]]], "BuffValueList2": [[[50], [60]], [[70], [80]]],
       "BuffValueList3": [[[99]]]},
      {"UID": 2, "buffInfoList": [[3, 1, 1], [1, 1, 1]],
       "BuffValueList1": [[[20]]], "BuffValueList2": [[[25]]]},
      {"UID": 3, "promotionCostList": [[5, 6, 7]], "LevelList": [[[1], [2]], [[3], [4]]]}])"},
    {"GuestTable", R"([
      {"UID": 20, "characterUID": 302, "type": 1, "category": 1},
      {"UID": 21, "characterUID": 301, "type": 1, "category": 0},
      {"UID": 1, "type": 10, "startMargin": 100, "marginFactor": 0.5}, {"UID": 2, "type": 10},
      {"UID": 3, "type": 10}, {"UID": 4, "type": 10}, {"UID": 5, "type": 10},
      {"UID": 6, "type": 10}, {"UID": 7, "type": 10}])"},
    {"DecoThemaTable", R"([
      {"UID": 1, "decos": [
        [1, 0, 4, 1, "shelf.png", 11, 12, 601, 5, 6, 3, 7, 2, 25.0],
        [2, 1, "rush.png", 13, 14, 16.0, 3.9, 200.0, 20.0],
        [3, 2, "", 0, 0, 0, 0, 300.0, 30.0],
        [4, 0],
        [5, 9, "", 0, 0, 0, 0],
        [6, 0]]},
      {"UID": 2, "decos": [[7, 0], [8, 0]]}])"},
    {"DecoThemaStartTable", R"([{"UID": 1, "size": [7, 8], "decos": [[71, 901, 2, 3, 4, 1, 5]]}])"},
    {"RewardTable", "[]"},
    {"GotchaTable", R"([
      {"UID": 1,
       "beginThemaFixedDropRateList": [1, 1], "beginDrawMaxCntByGrade": [50],
       "lowThemaFixedDropRateList": [2, 1], "lowDrawMaxCntByGrade": [50],
       "middleThemaRandomDropRateList": [3, 1], "middleDrawMaxCntByGrade": [50],
       "highThemaRandomDropRateList": [4, 1], "highDrawMaxCntByGrade": [50]},
      {"UID": 2, "beginThemaFixedDropRateList": [7, 1], "beginDrawMaxCntByGrade": [5, 5, 5, 5, 5],
       "beginThemaRandomDropRateList": [2, 0, 0, 0, 0, 3]},
      {"UID": 3, "beginThemaFixedDropRateList": [9]}])"},
    {"ADRewardLevelUpTable", R"([{"level": 1, "autoDisplayTime": 3, "gemBuffValue": 0.5}])"},
    {"AchieveTable", R"([
      {"UID": 10, "type": 1, "value": 100}, {"UID": 11, "type": 1, "level": 2, "value": 500},
      {"UID": 20, "type": 9, "value": 2, "achieveId": "stars"},
      {"UID": 30, "type": 9, "value": 1}])"},
    {"SigninTable", R"([{"UID": 1}, {"UID": 2}])"},
    {"ShopTable_zq", R"([
      {"UID": 3001, "category": 2, "aos": {"productId": "cash100", "price": [1200, 1, 6, 30, 160]}},
      {"UID": 1001, "category": 0}, {"UID": 3002, "category": 2}])"},
    {"ShopProductTable", R"([
      {"slot": 0, "shopProductInfoList": [[0, 1, 1], [100, 5, 30]]},
      {"slot": 2, "shopProductInfoList": [[10, 1, 1], [0, 0, 0], [0, 0, 0], [0, 0, 0], [10, 2, 2]]}])"},
};

}  // namespace

void NotingFloor::showSale(unsigned uid, float ratio, const std::string& icon, double amount) {
  // Whole numbers print without decimals, so a sale reads like "1001 0.25 a1 4", and tests compare
  // that text exactly.
  sales.push_back(fmt::format("{} {} {} {}", uid, ratio, icon, amount));
}

Economy::Economy() {
  // The tables have to be in place before load(), which reads them.
  for (const auto& [name, json] : Tables) runtime.put(fmt::format("Table/{}.json", name), json);
  load();
}

// The order of the calls follows the game's loader, so a change there belongs here too.
void Economy::load() {
  LocalizeTextManager::getInstance().LoadData();
  auto newFloor = std::make_unique<NotingFloor>();
  // The wallet takes over the floor, and the fixture keeps a plain pointer for reading its notes.
  // Each load makes a new floor, so sales and goods noted before a reopen are gone, while the
  // notes of the screen, a member of the fixture, stay until told() takes them.
  floor = newFloor.get();
  wallet().attachFloor(std::move(newFloor));
  achievements().LoadData();
  signins().LoadData();
  staff().LoadData();
  wallet().LoadData();
  rewards().LoadData();
  shop().LoadData();
  decos().LoadData();
  products().LoadData();
  guests().LoadData();
  stores().LoadData();
  // The game starts last, when the managers have their records.
  wallet().Init(&screen);
  wallet().GameStart();
}

void Economy::reopen(double seconds) {
  restart(seconds);
  load();
}

void Economy::reopenWith(std::string_view saveFile, std::string_view content) {
  // The file is put in after the old game has ended and before load() reads it, so the new game
  // starts from this content.
  restart(0);
  runtime.home().put(saveFile, content);
  load();
}

void Economy::tick(int frames, float seconds) {
  while (frames-- > 0) {
    // The clock moves first, so an update already sees the new time, and both move by the same
    // amount. Timers that count frames' seconds and those that compare clock times thus stay in
    // step.
    engine::wallClock().advance(seconds);
    wallet().Update(seconds);
  }
}

// Quests are kept inside their themes, so each theme is searched in turn. The result is the live
// record, which a test may change; an unknown uid throws and fails the test at once.
DecoQuestData& Economy::quest(unsigned uid) {
  for (DecoThemaInfo& thema : decos().themas) {
    if (DecoQuestData* found = findRecord(thema.quests, uid)) return *found;
  }
  throw std::out_of_range("no such quest");
}

}  // namespace pell
