// The play screen: the store under its heads-up display, the six tab panels, and the parent of all
// popups. The economy, the panels and the popups reach each other's screens through it.
#pragma once

#include <array>
#include <optional>

#include "core/frame/CFrame.h"
#include "economy/EconomyScreen.h"
#include "economy/Ticker.h"
#include "screens/play/TabBar.h"

namespace pell {

class CGameUI;
class PellDecoUI;
class PellEmployeeUI;
class PellGuestUI;
class PellProductUI;
class PellStoreUI;
class ShopUI;
class ThemaCollectUI;

// What a guide hand of the play screen points at.
enum class GuideHand { Safe, AutoDisplay, GemBuff, DecorateTab };

class CFramePlay : public CFrame, public EconomyScreen {
 public:
  static std::shared_ptr<CFramePlay> create() { return engine::create<CFramePlay>(); }

  CFramePlay();
  ~CFramePlay() override;
  bool init() override;
  void clear() override;
  void update(float seconds) override;

  // Tabs and panels.
  std::optional<Tab> currentTab() const { return tab_; }
  void SetMenu(Tab tab);
  void GoStoreUI() { SetMenu(Tab::Stores); }
  void GoShopUI() { SetMenu(Tab::Shop); }
  void OnPellDecoButton() { SetMenu(Tab::Decorate); }
  void OnPellProductButton() { SetMenu(Tab::Products); }
  void OnPellStoreButton() { SetMenu(Tab::Stores); }
  void OnPellEmployeeButton() { SetMenu(Tab::Staff); }
  void OnPellGuestButton() { SetMenu(Tab::Regulars); }
  // Also the button beside the cash.
  void OnShopButton() { SetMenu(Tab::Shop); }
  void OnProductSelectedUI(int category);
  void OnProductMgrUI();
  void ShowThemaCollectUI(bool show);
  void UpdateShopUI();
  void DisableProductNoticeUI();
  void UpdateGuestInfo();
  void UpdateGuestList() override;
  void UpdateDecoList() override;
  void UpdateDecoListItem();
  void UpdateDisplayProductListItem() override;
  void StartStoreBUff() override;
  void ShowStoreAD(bool show) override;

  // The economy's callbacks. `gain` is the gold just earned, or 0.
  void OnUpdateMyInfo(double gain);
  void OnUpdatePellStore();
  void OnUpdateProductList();
  void OnUpdateEmployeeInfo();
  void OnUpdateEmployeeList();
  // Begins the change of theme, once however often the completion is reported.
  void OnThemaComplete();

  // The heads-up display.
  void SetText();
  void UpdateRegularGuestInfo();
  void UpdateSafe() override;
  void showMessage(const std::string& text) override;
  void StartStageQuest(DecoQuestData* quest) override;
  void UpdateStageQuestInfo() override;
  void showQuestResult(DecoQuestData* quest, bool cleared) override;
  void FinishStageQuest(bool cleared) override;
  void ShowSirenEffect(bool show, bool boss);
  void StartAutoDisplay() override;
  void UpdateAutoDisplayInfo() override;
  void FinishAutoDisplay() override;
  void StartMainStoreBuff() override;
  void UpdateMainStoreBuff() override;
  void FinishMainStoreBuff() override;

  // The clerks' buffs.
  void SetActiveBuffEmployeeUI();
  void SetEmployeeBuffUI(bool expanded);
  bool isBuffPanelExpanded() const;
  void UpdateActiveBuffEmployeeUI();
  void UseActiveBuffEmployee(int index);

  // Auto decoration.
  void SetEnableAutoDeco(bool on) override;
  DecoQuestData* currentDecoQuest() override;
  void StartAutoBuild() override;
  void StartAutoInstall() override;
  void StartAutoQuest() override;

  // Guides. Any tap after one has appeared dismisses them all.
  void OnIntroEnd();
  void ShowDecoGuide();
  void ShowProductDisplayGuide();
  void ShowProductLevelupGuide();
  void ShowStoreLevelUpGuide();
  void ShowMainGuide(GuideHand hand);
  void EnableGuideUIFlag() { guidesArmed_ = true; }
  void OnForegroundButton();

  // Rebuilds of the store.
  void SetRebirth();
  void GoNextThema();

 private:
  struct Hud;

  void buildHud();
  void bindTabButtons();
  void registerWithEconomy();
  void createPanels();
  void showOnly(Tab tab);
  void unlockEarnedTabs();
  void startIntro();
  void armGuides(float delay);
  void endBoosts();
  void rebuildTheStore();

  std::unique_ptr<Hud> hud_;
  std::shared_ptr<PellStoreUI> storeUI_;
  std::shared_ptr<PellDecoUI> decoUI_;
  std::shared_ptr<PellProductUI> productUI_;
  std::shared_ptr<PellEmployeeUI> employeeUI_;
  std::shared_ptr<PellGuestUI> guestUI_;
  std::shared_ptr<ShopUI> shopUI_;
  std::shared_ptr<ThemaCollectUI> collectionUI_;
  CGameUI* offlineRewardUI_ = nullptr;  // a child
  std::array<engine::NodePtr, 4> hands_;

  std::optional<Tab> tab_;
  Ticker badgeTicker_, buffTicker_, offlineTicker_;
  bool introEnded_ = false;
  bool guidesArmed_ = false;
  bool themeChanging_ = false;
};

// For the panels and the popups, which exist only while it does.
CFramePlay& playFrame();

}  // namespace pell
