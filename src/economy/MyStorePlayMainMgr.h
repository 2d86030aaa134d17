// The economy's hub: the wallet, the game's constants, the heartbeat that drives every other
// manager, and the save files. Callers change the fields, then call the matching `Update...`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/text/Language.h"
#include "economy/EconomyScreen.h"
#include "economy/GameInfo.h"
#include "economy/MyInfo.h"
#include "economy/ShopFloor.h"
#include "economy/Ticker.h"
#include "economy/saves/SaveQueue.h"

namespace pell {

// The rewarded videos, as the publisher knows them.
enum class Video { AutoDisplay = 1, GemBuff, Rebirth, Offline, GiftGold, GiftCash, GiftBox };

class MyStorePlayMainMgr : public Singleton<MyStorePlayMainMgr>, public MyInfo, public GameInfo {
 public:
  using Callback = std::function<void()>;

  MyStorePlayMainMgr();

  bool LoadData();
  void Init(EconomyScreen* frame);
  void GameStart() { isStarted = true; }
  void Update(float dt);
  void Pause();
  void Resume();

  // Both are safe to call with nothing attached.
  EconomyScreen& screen() { return playFrame ? *playFrame : noScreen_; }
  ShopFloor& floor() { return *floor_; }
  // Before the products load, since they register their goods.
  void attachFloor(std::unique_ptr<ShopFloor> floor) { floor_ = std::move(floor); }
  void detach(const EconomyScreen& frame);

  // These fire their callback; the first three also save.
  void UpdateMyInfo(double delta);
  void UpdatePellStore();
  void UpdateProductList();
  void UpdateEmployeeInfo();
  void UpdateEmployeeList();
  void GoProductSelectedUI(int category);
  void OnThemaCompleted();
  void OnGooogleLogin(bool loggedIn) { isLogin = loggedIn; }
  void OnIsLogin(bool loggedIn);

  void SetUpdateMyInfoCallBack(std::function<void(double)> f) { on_.myInfo = std::move(f); }
  void SetUpdatePellStoreCallBack(Callback f) { on_.store = std::move(f); }
  void SetUpdateProductListCallBack(Callback f) { on_.productList = std::move(f); }
  void SetUpdateEmployeeInfoCallBack(Callback f) { on_.employeeInfo = std::move(f); }
  void SetUpdateEmployeeListCallBack(Callback f) { on_.employeeList = std::move(f); }
  void SetThemaCompletedCallBack(Callback f) { on_.themaCompleted = std::move(f); }
  void SetGoProductSelectedUICallBack(std::function<void(int)> f) { on_.product = std::move(f); }
  void SetIsLoginCallBack(std::function<void(bool)> f) { on_.login = std::move(f); }

  void StartStageQuest(DecoQuestData* quest, Callback onFail);
  void StartAutoDisplay();
  void StartStoreBuff();
  void StartAdGemBuff(float rate);
  void ShowStoreAD(bool show) { screen().ShowStoreAD(show); }
  void SetEnableAutoDeco(bool on) { screen().SetEnableAutoDeco(on); }
  // Sums the working employees' buffs and shortens the sell times. Margins are left as they are.
  void MakeBuffValue();
  // `MakeBuffValue`, then every store, product and guest margin: for when a buff starts or ends.
  void refreshBuffs();

  static Language language() { return currentLanguage(); }
  static bool& isBgmOn();
  static bool& isEffectOn();

  unsigned GetRebirthConditionStage() const;
  bool canRebirth() const;
  int GetThemaGradeIndex() const;

  void SendVideoBegin(Video video) const;
  void SendVideoComplete(Video video) const;
  void SendDecosComplete(unsigned questUID) const;

  void SaveMyInfo();
  void SaveStores();
  void SaveDecos();
  void SaveProducts();
  void SaveEmployees();
  void SaveGuests();
  void SaveShop();
  void SaveAchievement();
  void SaveSignin();

  void LoadMyInfo();
  void LoadStores();
  void LoadDecos();
  void LoadProducts();
  void LoadEmployees();
  void LoadGuests();
  void LoadShop();
  void LoadAchievement();
  void LoadSignin();

  std::string version;
  std::string storeURL;
  bool isLogin = false;
  bool isStarted = false;
  EconomyScreen* playFrame = nullptr;

 private:
  struct Callbacks {
    std::function<void(double)> myInfo;
    Callback store, productList, employeeInfo, employeeList, themaCompleted, questFailed;
    std::function<void(int)> product;
    std::function<void(bool)> login;
  };

  void tickSafeBox();
  void tickStageQuest();
  void clearStageQuest();
  void failStageQuest();
  void tickAutoDisplay();
  // Adds the charges gained since the stored time.
  void catchUpSafeBox(bool countSecondsLeft);

  Callbacks on_;
  EconomyScreen noScreen_;
  std::unique_ptr<ShopFloor> floor_ = std::make_unique<ShopFloor>();
  SaveQueue saves_;
  Ticker safeBoxTicker_, stageQuestTicker_, autoDisplayTicker_;
};

inline MyStorePlayMainMgr& wallet() { return MyStorePlayMainMgr::getInstance(); }

}  // namespace pell
