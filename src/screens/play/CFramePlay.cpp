// The play screen's creation, its timers and its heads-up display.
#include "screens/play/CFramePlay.h"

#include "core/CGameShare.h"
#include "core/sound/SoundMgr.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/DecoThemaInfo.h"
#include "engine/system/Preferences.h"
#include "platform/ZQMgr.h"
#include "popups/quests/QuestBannerUI.h"
#include "screens/GuideHand.h"
#include "screens/decorate/PellDecoUI.h"
#include "screens/play/Hud.h"
#include "screens/staff/PellEmployeeUI.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/CGameMgr.h"

namespace pell {
using namespace engine;

namespace {

constexpr float TopBand = 311;
constexpr int HudZ = 1;
constexpr int OverShopZ = 14;  // the wallet and the tabs stay in reach while the shop is open
constexpr int TabletMarginZ = 15;
constexpr int ForegroundZ = 300;

// The flag is stored before the call, so later starts return early for as long as the preference
// is kept.
void registerFirstStart() {
  constexpr std::string_view Key = "FirstInGame";
  if (preferences().integer(Key) != 0) return;
  preferences().setInteger(Key, 1);
  ZQMgr::getInstance().ttRegister("init");
}

}  // namespace

// Needs wallet().playFrame to be set and to be a CFramePlay; the cast checks neither.
CFramePlay& playFrame() { return static_cast<CFramePlay&>(*wallet().playFrame); }

// Defined here, like the destructor, because the header only declares Hud and unique_ptr needs the
// whole type to delete it.
CFramePlay::CFramePlay() = default;

CFramePlay::~CFramePlay() = default;

// The order matters. The callbacks and SetText draw on hud_, so buildHud comes before them;
// SetText ends in OnUpdateMyInfo, which uses the Decorate and Staff panels, so createPanels has to
// come before SetText.
bool CFramePlay::init() {
  if (!CFrame::init()) return false;
  CGameShare::getInstance().topBand = TopBand;
  CGameMgr::getInstance().attachTo(*this);
  PopupUIMgr::getInstance().Init(*this);
  buildHud();
  registerWithEconomy();
  createPanels();
  SetText();
  UpdateRegularGuestInfo();
  SetMenu(Tab::Decorate);

  OnUpdateMyInfo(0);
  startUpdates();
  // The next call draws the panel from the employees gathered here, so this one precedes it.
  SetActiveBuffEmployeeUI();
  SetEmployeeBuffUI(false);
  UpdateSafe();
  unlockEarnedTabs();
  hud_->autoDeco.showIfEarned();

  SoundMgr::getInstance().PlayBgm(Sound::Music);
  wallet().GameStart();
  startIntro();
  registerFirstStart();
  return true;
}

void CFramePlay::clear() {
  CFrame::clear();
  stopUpdates();
}

void CFramePlay::buildHud() {
  const CGameShare& share = CGameShare::getInstance();
  // Lies above the rest of the display to notice the tap that dismisses the guides. It shares its
  // touches because the buttons underneath need them too.
  const auto foreground = add(createScreenCover(), ForegroundZ);
  foreground->setPosition(share.centre);
  foreground->setTapListener([this] { OnForegroundButton(); });
  foreground->setTouchMode(TouchMode::Share);

  // The reference stays good after the local pointer goes, as the screen holds the layout as its
  // child.
  const auto load = [&](std::string_view file, Point anchor, int z) -> Node& {
    const auto layout = add(engine::create<Layout>(file), z);
    share.place(layout.get(), anchor);
    return *layout;
  };
  Node& top = load("GUI/MainUI/main_top.csb", share.top, HudZ);
  Node& currencies = load("GUI/MainUI/5_shop_main_top.csb", share.top, OverShopZ);
  Node& bottom = load("GUI/MainUI/main_bottom.csb", share.bottom, HudZ);
  Node& menu = load("GUI/MainUI/main_menu.csb", share.bottom, OverShopZ);
  load("GUI/MainUI/main_bg_tablet.csb", share.bottom, TabletMarginZ);

  // The order is that of GuideHand, from Safe to DecorateTab.
  hands_ = {plantGuideHand(top.find("Node_hand1")), plantGuideHand(top.find("Node_hand2")),
            plantGuideHand(top.find("Node_hand")), plantGuideHand(menu.find("Node_menu_hand"))};
  hands_.back()->setScale({1, -1});  // it points down at the tab bar

  // The views must follow the order of Hud's members. Some share a layout: the stage bar and side
  // buttons the top one, the buff panel and auto decoration the bottom one.
  hud_.reset(new Hud{WalletBar(currencies), StageBar(top), SideButtons(top),
                     BuffPanel(bottom, [this] { OnUpdateEmployeeInfo(); }), AutoDecoButton(bottom),
                     TabBar(menu)});
  bindTabButtons();
}

void CFramePlay::bindTabButtons() {
  // The numbers do not run with the tabs: 6 opens the regulars and 5 the shop.
  hud_->tabs.onTaps(*this, {{"Bottom_button1", &CFramePlay::OnPellDecoButton},
                            {"Bottom_button2", &CFramePlay::OnPellProductButton},
                            {"Bottom_button3", &CFramePlay::OnPellStoreButton},
                            {"Bottom_button4", &CFramePlay::OnPellEmployeeButton},
                            {"Bottom_button6", &CFramePlay::OnPellGuestButton},
                            {"Bottom_button5", &CFramePlay::OnShopButton}});
  hud_->wallet.onTap("Button_payment", [this] { OnShopButton(); });
}

void CFramePlay::registerWithEconomy() {
  MyStorePlayMainMgr& economy = wallet();
  economy.Init(this);
  // These lambdas hold a bare this, so they may be called only while the screen exists.
  economy.SetUpdateMyInfoCallBack([this](double gain) { OnUpdateMyInfo(gain); });
  economy.SetUpdatePellStoreCallBack([this] { OnUpdatePellStore(); });
  economy.SetUpdateProductListCallBack([this] { OnUpdateProductList(); });
  economy.SetUpdateEmployeeInfoCallBack([this] { OnUpdateEmployeeInfo(); });
  economy.SetUpdateEmployeeListCallBack([this] { OnUpdateEmployeeList(); });
  economy.SetThemaCompletedCallBack([this] { OnThemaComplete(); });
  economy.SetGoProductSelectedUICallBack([this](int category) { OnProductSelectedUI(category); });
}

void CFramePlay::update(float seconds) {
  // The economy moves first, so that what is drawn below is this frame's state.
  wallet().Update(seconds);
  if (badgeTicker_.reaches(seconds)) {
    hud_->buttons.showBadges();
    hud_->wallet.showRebirthBadge();
  }
  if (buffTicker_.reaches(seconds)) {
    // Counted before the redraw, so the new times show at once.
    hud_->buffs.countDown();
    UpdateActiveBuffEmployeeUI();
  }
  hud_->buttons.update(seconds);
  // The first check waits for the intro, but no longer.
  const float offlinePeriod = introEnded_ ? 1 : std::numeric_limits<float>::infinity();
  // The ticker is asked first because it must receive every frame's seconds, even while there is
  // no gem to give. Until the intro ends its period is infinite and cannot elapse.
  if (offlineTicker_.reaches(seconds, offlinePeriod) && wallet().offlineGem > 0) {
    offlineRewardUI_->SetEnableUI(true);
  }
}

// A gain above 0 refreshes only the gold and the achievement and returns; 0 goes on to redraw the
// other currencies, the income, the theme's progress and two panels. Whoever changes more than the
// gold must therefore pass 0.
void CFramePlay::OnUpdateMyInfo(double gain) {
  hud_->wallet.showGold(gain);
  if (gain > 0)
    return AchievementMgr::getInstance().UpdateAchievement(Achievement::GoldEarned, gain);
  hud_->wallet.showOtherCurrencies();
  hud_->stage.showIncome();
  // While a stage quest runs, the theme's progress is kept off the stage bar.
  if (!wallet().stageQuestRunning) hud_->stage.showThemeProgress();
  decoUI_->UpdateDecoInfo();
  employeeUI_->UpdateEmployeeList();
}

void CFramePlay::SetText() {
  hud_->buttons.showLabels();
  hud_->autoDeco.showLabels();
  hud_->buffs.showLabel();
  hud_->tabs.showTitles();
  if (tab_) showOnly(*tab_);  // a panel words itself as it is shown
  OnUpdateMyInfo(0);
}

void CFramePlay::UpdateRegularGuestInfo() { hud_->buttons.showRegularGuest(); }

void CFramePlay::UpdateSafe() { hud_->buttons.showSafe(); }

void CFramePlay::showMessage(const std::string& text) { showShortMessage(text); }

void CFramePlay::StartStageQuest(DecoQuestData* quest) {
  if (quest) hud_->stage.startQuest(*quest->info);
}

void CFramePlay::UpdateStageQuestInfo() { hud_->stage.showQuestProgress(); }

// The start banner is taken down before the result goes up, so the two do not overlap.
void CFramePlay::showQuestResult(DecoQuestData* quest, bool cleared) {
  hidePopup(Popup::QuestStart);
  showPopup<QuestBannerUI>(cleared ? Popup::QuestClear : Popup::QuestFail, quest);
}

// The outcome makes no difference to the stage bar; showQuestResult is what tells success from
// failure.
void CFramePlay::FinishStageQuest(bool /*cleared*/) { hud_->stage.finishQuest(); }

void CFramePlay::ShowSirenEffect(bool show, bool boss) { hud_->stage.showSirens(show, boss); }

void CFramePlay::UpdateAutoDisplayInfo() { hud_->buttons.showAutoDisplayTime(); }

void CFramePlay::FinishAutoDisplay() { hud_->buttons.showAutoDisplayRunning(false); }

void CFramePlay::StartMainStoreBuff() { hud_->buttons.showGemBuffRunning(true); }

void CFramePlay::UpdateMainStoreBuff() { hud_->buttons.showGemBuffTime(); }

void CFramePlay::FinishMainStoreBuff() {
  wallet().gemBuffRate = 0;
  hud_->buttons.showGemBuffRunning(false);
}

void CFramePlay::SetActiveBuffEmployeeUI() { hud_->buffs.collectEmployees(); }

void CFramePlay::SetEmployeeBuffUI(bool expanded) { hud_->buffs.setExpanded(expanded); }

bool CFramePlay::isBuffPanelExpanded() const { return hud_->buffs.expanded(); }

void CFramePlay::UpdateActiveBuffEmployeeUI() { hud_->buffs.showCountdowns(); }

// A negative index becomes a huge unsigned one in use and is ignored there.
void CFramePlay::UseActiveBuffEmployee(int index) { hud_->buffs.use(index); }

// Goes through the button, which passes the state on to PellDecoMgr, so the two agree.
void CFramePlay::SetEnableAutoDeco(bool on) { hud_->autoDeco.setOn(on); }

}  // namespace pell
