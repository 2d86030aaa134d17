// The economy alone on small tables, with a screen and a shop floor that only take notes.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "platform/PlatformFixture.h"

namespace pell {

using Notes = std::vector<std::string>;

struct NotingScreen : EconomyScreen {
  void showMessage(const std::string& text) override { notes.push_back(text); }
  void UpdateSafe() override { notes.push_back("safe"); }
  void UpdateDecoList() override { notes.push_back("deco list"); }
  void UpdateStageQuestInfo() override { notes.push_back("quest tick"); }
  void showQuestResult(DecoQuestData*, bool won) override { notes.push_back(won ? "won" : "lost"); }
  void FinishStageQuest(bool won) override { notes.push_back(won ? "end won" : "end lost"); }
  void UpdateAutoDisplayInfo() override { notes.push_back("auto tick"); }
  void FinishAutoDisplay() override { notes.push_back("auto end"); }
  void ShowStoreAD(bool show) override { adShown.push_back(show); }
  void FinishMainStoreBuff() override { notes.push_back("buff end"); }
  DecoQuestData* currentDecoQuest() override { return quest; }
  void StartAutoBuild() override { notes.push_back("build"); }
  void StartAutoInstall() override { notes.push_back("install"); }
  void StartAutoQuest() override { notes.push_back("quest"); }

  Notes notes;
  std::vector<bool> adShown;
  DecoQuestData* quest = nullptr;
};

struct NotingFloor : ShopFloor {
  void addMyGoods(unsigned uid) override { goods.push_back(uid); }
  void showSale(unsigned uid, float ratio, const std::string& icon, double amount) override;
  std::vector<unsigned> checkOutSIDs() const override { return {71, 72}; }

  std::vector<unsigned> goods;
  Notes sales;
};

class Economy : public PlatformFixture {
 protected:
  Economy();

  // Loads the managers as the loader does, and starts the game.
  void load();
  // Ends the game and loads it again, that many seconds after the test began.
  void reopen(double seconds = 0);
  // Closes the game, puts that in place of a save file, and loads again.
  void reopenWith(std::string_view saveFile, std::string_view content);
  // Frames of the economy; one of exactly a second is one tick of most timers.
  void tick(int frames = 1, float seconds = 1);
  // What the screen has been told since the last call.
  Notes told() { return std::exchange(screen.notes, {}); }

  static StoreData& store(unsigned uid) { return *stores().GetStoreData(uid); }
  static ProductData& product(unsigned uid) { return *products().GetProductData(uid); }
  static EmployeeData& employee(unsigned uid) { return *staff().GetEmployeeData(uid); }
  static DecoQuestData& quest(unsigned uid);
  static std::vector<unsigned> uids(const auto& records) {
    std::vector<unsigned> list;
    for (const auto* record : records) list.push_back(record->info->UID);
    return list;
  }

  static PellStoreMgr& stores() { return PellStoreMgr::getInstance(); }
  static PellProductMgr& products() { return PellProductMgr::getInstance(); }
  static PellEmployeeMgr& staff() { return PellEmployeeMgr::getInstance(); }
  static PellGuestMgr& guests() { return PellGuestMgr::getInstance(); }
  static PellDecoMgr& decos() { return PellDecoMgr::getInstance(); }
  static RewardMgr& rewards() { return RewardMgr::getInstance(); }
  static AchievementMgr& achievements() { return AchievementMgr::getInstance(); }
  static SigninMgr& signins() { return SigninMgr::getInstance(); }
  static ShopMgr& shop() { return ShopMgr::getInstance(); }

  NotingScreen screen;
  NotingFloor* floor = nullptr;
};

}  // namespace pell
