/*
 * Checks that the nine save files bring a game back exactly, and how loading copes with damaged
 * files, broken tables, wild values and a process killed in the middle of a save. SavedGame holds
 * one JSON text per file; openSavedGame puts them into a fresh home folder and loads them. The way
 * back is saveAll and then a flush of the file service, after which onDisk reads what was really
 * written. The flush has to come before the read, and the files have to be in place before load.
 */
#include <json/json.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "economy/EconomyFixture.h"
#include "engine/system/Files.h"

namespace pell {

using testing::ElementsAre;

namespace {

// A game in which no two positions of an entry hold the same value.
const std::map<std::string, std::string> SavedGame = {
    {"MyInfo_save.json",
     R"({"myInfo": [1.5e30, 2.5, 30, 40.0, 1, 3, 6, 7, 8, 9, 10, 11, 2, 13.5]})"},
    {"MyStore_save.json", R"({"stores": [[1, 1e20, 0], [2, 7.0, 1], [3, 0.0, 1]]})"},
    {"MyDeco_save.json",
     R"({"decos": [[1, 0, 2], [2, 1, 0], [3, 0, 0], [4, 0, 0], [5, 0, 0], [6, 0, 0]]})"},
    {"MyProduct_save.json", R"({
      "products": [[1001, 9.0, 2, 3, 4, 5, 6, 7], [1002, 1.0, 1, 0, 10, 0, 1, 1],
                   [2001, 1.0, 1, 0, 1, 0, 1, 1], [2012, 1.0, 1, 0, 1, 0, 1, 0]],
      "displayProducts": [[2001], [1002]]})"},
    {"MyEmployee_save.json", R"({
      "employees": [[1, 0, 0, 0, 0, 1, 1, true], [2, 0, 0, 0, 0, 1, 1, false],
                    [3, 30, 40, 2, 71, 4, 9, true]],
      "fieldEmployees": [[3], [1]]})"},
    {"MyGuest_save.json", R"({
      "regularGuests": [[1, 4, false], [2, 1, true], [3, 1, false], [4, 1, false], [5, 1, false],
                        [6, 1, false], [7, 2, true]],
      "regularBuyGuests": [[true], [false], [false], [true]]})"},
    {"MyShop_save.json", R"({"specialItem": [1, 2], "haveItemCnt": [3, 4, 5, 6, 7, 8],
      "saleProductInfo": [[1001, 1, 2, 3], [0, 0, 0, 0], [0, 0, 0, 0], [2001, 4, 5, 6]]})"},
    {"MyAchieve_save.json", R"({"achieves": [[10, true, false, 120.5], [11, false, false, 0.0],
      [20, true, true, 2.0], [30, false, false, 0.0]]})"},
    {"MySignin_save.json", R"({"signins": [[1, 40, true], [2, 0, false]]})"},
};

Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
  return value;
}

// Goes through pointers to nine save methods, one for each file in SavedGame; a further save
// method would need a place here and an entry there.
void saveAll() {
  using Hub = MyStorePlayMainMgr;
  for (auto save : {&Hub::SaveMyInfo, &Hub::SaveStores, &Hub::SaveDecos, &Hub::SaveProducts,
                    &Hub::SaveEmployees, &Hub::SaveGuests, &Hub::SaveShop, &Hub::SaveAchievement,
                    &Hub::SaveSignin}) {
    (wallet().*save)();
  }
}

}  // namespace

class Saves : public Economy {
 protected:
  void openSavedGame() {
    restart(0);
    for (const auto& [name, content] : SavedGame) runtime.home().put(name, content);
    load();
  }
  std::string onDisk(const std::string& name) {
    std::ostringstream text;
    // A missing file gives an empty string, just as an empty file does, so a check against ""
    // covers both.
    text << std::ifstream(runtime.home().pathOf(name)).rdbuf();
    return text.str();
  }
};

TEST_F(Saves, ANewGameStartsWithItsFirstWalletStoreProductsAndEmployee) {
  const MyInfo& my = wallet();
  EXPECT_EQ(std::tie(my.gold, my.gem, my.cash, my.enchantStone, my.themaUID, my.rebirthLevel),
            std::tuple(50, 0, 0, 50, 1, 1));
  EXPECT_TRUE(store(1).isOpen() && product(2001).isOwned() && employee(1).owned);
  EXPECT_FALSE(store(2).isOpen() || product(1002).isOwned() || employee(2).owned);

  tick();
  engine::files().flush();
  for (auto name :
       {"MyInfo_save.json", "MyStore_save.json", "MyProduct_save.json", "MyAchieve_save.json"}) {
    EXPECT_NE(onDisk(name), "") << name;
  }
}

TEST_F(Saves, EveryPositionReachesItsField) {
  openSavedGame();
  const MyInfo& my = wallet();
  EXPECT_EQ(std::tie(my.gold, my.gem, my.cash, my.enchantStone, my.themaUID,
                     my.regularGuestSetIndex, my.autoDisplayADLevel, my.autoDisplayADPlayCnt,
                     my.gemBuffADLevel, my.gemBuffADPlayCnt, my.rebirthLevel, my.safeBoxCount,
                     my.maxThemaUID, my.offlineGem),
            std::tuple(1.5e30, 2.5, 30, 40, 1, 3, 6, 7, 8, 9, 10, 11, 2, 13.5));
  EXPECT_EQ(std::tie(store(2).level, store(2).countdown), std::tuple(7, 1));
  EXPECT_EQ(std::tie(quest(1).cleared, quest(1).builtCount), std::tuple(false, 2));
  const ProductData& p = product(1001);
  EXPECT_EQ(std::tie(p.level, p.grade, p.exp, p.countdown, p.stock, p.keptFlag, p.owned),
            std::tuple(9, 2, 3, 4, 5, 6, 7));
  // Neither value is in the file: loading must work them out again from what was saved.
  EXPECT_EQ(std::tie(p.margin, p.upgradeCost), std::tuple(120, 90));
  EXPECT_THAT(floor->goods, ElementsAre(2001, 1002));
  const EmployeeData& e = employee(3);
  EXPECT_EQ(std::tie(e.activeLeft, e.coolLeft, e.buffState, e.checkDecoSID, e.grade, e.level),
            std::tuple(30, 40, BuffState::Cooling, 71, 4, 9));
  EXPECT_THAT(uids(guests().activeSet), ElementsAre(2, 7));
  const SaleSlot& slot = shop().saleSlots[3];
  EXPECT_EQ(std::tie(shop().gemBuffItemCnt, slot.stock, slot.maxStock, slot.price),
            std::tuple(2, 4, 5, 6));
  const AchieveData& a = *achievements().GetAchieveData(10);
  EXPECT_EQ(std::tie(a.completed, a.rewarded, a.progress), std::tuple(true, false, 120.5));
  EXPECT_EQ(signins().GetSigninData(1)->signedDay, 40);
}

TEST_F(Saves, TheNineFilesAreWrittenBackAsTheyWereRead) {
  openSavedGame();
  // Blanks the files, so that a save that writes nothing can't pass on the old content.
  for (const auto& [name, content] : SavedGame) runtime.home().put(name, "");
  saveAll();
  engine::files().flush();
  // Parsed values are compared, so spacing doesn't matter, but JsonCpp tells a whole number from a
  // real one: 7.0 must not come back as 7.
  for (const auto& [name, content] : SavedGame) EXPECT_EQ(parse(onDisk(name)), parse(content));
}

TEST_F(Saves, ADamagedFileCountsAsAbsentAndIsSetAside) {
  const std::string damages[] = {R"({"myInfo": [7)", "", "[1]"};
  for (const std::string& damage : damages) {
    reopenWith("MyInfo_save.json", damage);
    EXPECT_EQ(wallet().gold, 50);
    tick();
  }
  engine::files().flush();
  EXPECT_EQ(onDisk("MyInfo_save.json.damaged"), damages[0]);
  // Later copies get a number instead of replacing the first: the third damage ends up under .3.
  EXPECT_EQ(onDisk("MyInfo_save.json.damaged.3"), damages[2]);
}

TEST_F(Saves, WhatCannotBeOpenedIsSetAsideToo) {
  restart(0);
  // A folder, because file permissions don't stop a test that runs as root.
  std::filesystem::create_directory(runtime.home().pathOf("MyStore_save.json"));
  load();
  tick();
  // The flush can succeed only if the folder has been moved out of the way, since a file can't
  // replace it.
  EXPECT_TRUE(engine::files().flush());
  EXPECT_TRUE(std::filesystem::exists(runtime.home().pathOf("MyStore_save.json.damaged")));
}

TEST_F(Saves, ABrokenTableDoesNotCostTheProgress) {
  for (auto table :
       {"StoreTable", "EnchantProductTable", "DecoThemaStartTable", "ShopProductTable"}) {
    runtime.put("Table/" + std::string(table) + ".json", "[{");
  }
  for (auto table : {"AchieveTable", "SigninTable", "EmployeeTable", "GuestTable"}) {
    runtime.put("Table/" + std::string(table) + ".json", "[]");
  }
  // The tables have to be broken before this load. The entries then lack their rows, yet they must
  // be kept and written back unchanged, even after three ticks.
  openSavedGame();
  tick(3);
  saveAll();
  engine::files().flush();
  for (const auto& [name, content] : SavedGame) {
    EXPECT_EQ(parse(onDisk(name)), parse(content)) << name;
  }
}

TEST_F(Saves, WildValuesAreBroughtIntoRangeAndUnknownEntriesSkipped) {
  restart(0);
  runtime.home().put("MyInfo_save.json",
                     R"({"myInfo": [-5, "x", 1e99, null, 77, 9, 0, -1, 99, 0, -3, 99, 0]})");
  runtime.home().put(
      "MyProduct_save.json",
      R"({"products": [[555, 2], 7, [1001, -1, 9], [1002, 3]], "displayProducts": [[555]]})");
  runtime.home().put(
      "MyEmployee_save.json",
      R"({"employees": [[1, 0, 0, 7, 0, 9, -4]], "fieldEmployees": [[1], [1], [8]]})");
  load();
  const MyInfo& my = wallet();
  // The negative gold and the gem that is no number become 0, while others stop at a bound: theme
  // 77 becomes 2, set 9 becomes 3, ad level 99 becomes 50 and 99 charges become 5.
  EXPECT_EQ(std::tie(my.gold, my.gem, my.themaUID, my.maxThemaUID, my.regularGuestSetIndex,
                     my.autoDisplayADLevel, my.gemBuffADLevel, my.rebirthLevel, my.safeBoxCount),
            std::tuple(0, 0, 2, 2, 3, 1, 50, 1, 5));
  EXPECT_EQ(std::tie(product(1001).level, product(1001).grade), std::tuple(1, 5));
  EXPECT_EQ(std::tie(product(1002).level, product(1002).grade), std::tuple(3, 1));
  const EmployeeData& e = employee(1);
  EXPECT_EQ(std::tie(e.buffState, e.grade, e.level), std::tuple(BuffState::Cooling, 4, 1));
  // The second 1 is a duplicate and 8 is unknown, so one employee remains in the field.
  EXPECT_THAT(uids(staff().inFieldList), ElementsAre(1));
}

TEST_F(Saves, InfinityAndNaNLeaveTheFileReadable) {
  using Limits = std::numeric_limits<double>;
  wallet().gold = Limits::infinity();
  wallet().gem = Limits::quiet_NaN();
  wallet().cash = 7;
  wallet().SaveMyInfo();
  reopen();
  // JSON has no notation for infinity or NaN. The 7 shows that the rest of the file was still
  // read.
  EXPECT_EQ(std::tie(wallet().gold, wallet().gem, wallet().cash), std::tuple(Limits::max(), 0, 7));
}

TEST_F(Saves, AProcessKilledWhileSavingLeavesEveryFileWhole) {
  openSavedGame();
  // A fork takes no thread along, so each child starts the engine anew on the same folders.
  destroyAllSingletons();
  activity.reset();
  runtime.stop();
  double lastGold = 0;
  // noexcept makes an escaping exception abort the child, instead of unwinding into its copy of
  // the test run.
  const auto saveForEver = [&](int firstSaveDone) noexcept {
    // Ends a child that hangs or outlives its parent. Its end also closes the pipe, so the
    // parent's wait is bounded, and the check for SIGKILL then fails.
    alarm(60);
    runtime.restart();
    load();
    // Gold starts above the last value found on disk, so the parent can tell a new save from an
    // old one.
    for (wallet().gold = lastGold + 1;; ++wallet().gold) {
      saveAll();
      engine::files().flush();
      // Closing the write end after the first flushed round tells the parent that there is
      // something new to check.
      if (wallet().gold == lastGold + 1) close(firstSaveDone);
    }
  };

  std::mt19937 random(4);
  for (int round = 0; round < 25; ++round) {
    int saving[2];
    ASSERT_EQ(pipe(saving), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForEver(saving[1]);
    // The parent's own copy must go, or the pipe would stay open and the poll below would not see
    // the child's close.
    close(saving[1]);
    pollfd firstSave{.fd = saving[0], .events = POLLIN};
    poll(&firstSave, 1, -1);
    close(saving[0]);
    // A delay below 8 ms lets the kill fall at varying points of a save; the fixed seed repeats
    // the delays on each run.
    usleep(random() % 8000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    for (const auto& [name, content] : SavedGame) {
      Json::Value saved = parse(onDisk(name));
      if (saved.isMember("myInfo")) {
        EXPECT_GT(saved["myInfo"][0].asDouble(), lastGold);
        lastGold = saved["myInfo"][0].asDouble();
        // Gold is the one value that the child changes. Putting the original back lets the whole
        // file be compared.
        saved["myInfo"][0] = 1.5e30;
      }
      ASSERT_EQ(saved, parse(content)) << "round " << round;
    }
  }
}

}  // namespace pell
