/*
 * Runs the two popups that start a boost in return for a video or a ticket; one also has a free
 * use, the other a price in cash. BoostPopupUI holds the common course and asks its subclasses for
 * the counters, the texts and the start itself. Each way of paying ends in OnAdCompletedDelayTime,
 * which hides the popup and calls start, and start counts the play towards the next level.
 */
#include "popups/videos/BoostPopups.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/shop/ShopMgr.h"
#include "engine/system/Preferences.h"
#include "screens/Captions.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using engine::preferences;

namespace Text {
constexpr TextId Ticket{23};
constexpr TextId FreeToday{121};
constexpr TextId SecondsOfRestocking{10001};
constexpr TextId NextLevelLasts{10002};
constexpr TextId SecondsLonger{10003};
constexpr TextId IncomeRisesBy{10010};
constexpr TextId MoreIncome{10011};
constexpr TextId NextLevelGives{10012};
constexpr TextId OnTop{10013};
constexpr TextId TooLittleCash{12009};
}  // namespace Text

namespace {

constexpr const char* FreeUsesKey = "TimeAutoDisplay";
// Only the figure behind the slash; the uses that are left come from the preferences.
constexpr int FreeUsesADay = 1;
constexpr int GemBuffPrice = 10;  // cash

// Turns a share into whole percent, so 0.5 becomes 50.
int percent(float fraction) { return saturate(fraction * 100); }

}  // namespace

const ADRewardLevelUpInfo* BoostPopupUI::currentLevel() const {
  return RewardMgr::getInstance().GetADRewardLevelUpInfo(boost().level);
}

void BoostPopupUI::onShow() {
  const ADRewardLevelUpInfo* level = currentLevel();
  // A level without an entry leaves the popup's texts as they were.
  if (!level) return;
  const Boost mine = boost();
  setText("tap_name", fmt::format("Lv.{} {}", mine.level, localized(mine.name)));
  setText("tap_name_0", fmt::format("{}/{}", mine.playCount, level->needADPlayCnt));
  setProgress("LoadingBar_3", mine.playCount, level->needADPlayCnt);
  // Tickets go before videos, in the same order as OnPlayButton takes them.
  setText("txt_ad", mine.tickets > 0 ? fmt::format("{} {}{}", localized(Text::Ticket), mine.tickets,
                                                   localized(Text::ItemsOwned))
                                     : localized(Text::WatchVideo));
  describe(*level);
}

void BoostPopupUI::OnPlayButton() {
  const Boost mine = boost();
  if (mine.tickets > 0) {
    // A refused grant returns here, before the ticket is spent.
    if (!beginGrant()) return;
    // The counters in Boost are references, so this lowers the count in ShopMgr even though mine
    // is const.
    --mine.tickets;
    return wallet().SaveShop();
  }
  // Copying mine into the handler copies its references, not the counts, so it still reaches the
  // real counters when the video ends. The achievement and the completion are reported only then.
  const bool began = offerVideo([this, mine] {
    AchievementMgr::getInstance().UpdateAchievement(mine.achievement, 1);
    wallet().SendVideoComplete(mine.video);
    OnAdCompletedDelayTime();
  });
  if (began) wallet().SendVideoBegin(mine.video);
}

// Answers whether the grant was accepted, which callers check before they take a ticket or a free
// use.
bool BoostPopupUI::beginGrant() {
  return grantSoon([this] { OnAdCompletedDelayTime(); });
}

void BoostPopupUI::OnAdCompletedDelayTime() {
  SetEnableUI(false);
  start();
}

void BoostPopupUI::countPlay() {
  const Boost mine = boost();
  const ADRewardLevelUpInfo* level = currentLevel();
  if (!level || mine.level >= MaxADLevel) return;
  // The entry was looked up for the level before the play. If it asks for 5 plays and 4 are
  // counted, this one makes 5, so the level rises by one and the count returns to 0. At the top
  // level nothing is counted any more.
  if (++mine.playCount >= level->needADPlayCnt) {
    ++mine.level;
    mine.playCount = 0;
  }
  wallet().SaveMyInfo();
}

void ADAutoDisplayPopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_auto_display.csb");
  onTap("Button_yes", [this] { OnPlayButton(); });
  onTap("Button_free", &ADAutoDisplayPopupUI::OnUseButton);
}

// Binds the shared code to this boost's own level, play count and tickets, so that what countPlay
// and OnPlayButton change is changed in the wallet and in ShopMgr.
BoostPopupUI::Boost ADAutoDisplayPopupUI::boost() const {
  return {.name = Text::AutoDisplay,
          .video = Video::AutoDisplay,
          .achievement = Achievement::AutoDisplayVideo,
          .level = wallet().autoDisplayADLevel,
          .playCount = wallet().autoDisplayADPlayCnt,
          .tickets = ShopMgr::getInstance().autoDisplayItemCnt};
}

void ADAutoDisplayPopupUI::describe(const ADRewardLevelUpInfo& level) {
  setText("txt", fmt::format("{}{}", level.autoDisplayTime, localized(Text::SecondsOfRestocking)));
  setText("txt_0", fmt::format("{}\n{}{}", localized(Text::NextLevelLasts),
                               level.nextAddAutoDisplayTime, localized(Text::SecondsLonger)));
  const int freeUses = preferences().integer(FreeUsesKey);
  setText("txt_use", Text::FreeToday);
  setText("txt_count", fmt::format("{}/{}", freeUses, FreeUsesADay));
  setWidgetEnabled("Button_free", freeUses > 0);
}

void ADAutoDisplayPopupUI::OnUseButton() {
  const int freeUses = preferences().integer(FreeUsesKey);
  // The order of the test matters: the free use is written off only after beginGrant has accepted.
  if (freeUses > 0 && beginGrant()) preferences().setInteger(FreeUsesKey, freeUses - 1);
}

// The play that earns a level already lasts as long as the new level's.
void ADAutoDisplayPopupUI::start() {
  countPlay();
  wallet().StartAutoDisplay();
}

void ADGemBuffPopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_auto_jewel.csb");
  onTap("Button_yes_0", [this] { OnPlayButton(); });
  onTap("Button_buy", &ADGemBuffPopupUI::OnBuyButton);
}

BoostPopupUI::Boost ADGemBuffPopupUI::boost() const {
  return {.name = Text::GemBuff,
          .video = Video::GemBuff,
          .achievement = Achievement::GemBuffVideo,
          .level = wallet().gemBuffADLevel,
          .playCount = wallet().gemBuffADPlayCnt,
          .tickets = ShopMgr::getInstance().gemBuffItemCnt};
}

void ADGemBuffPopupUI::describe(const ADRewardLevelUpInfo& level) {
  setText("txt", fmt::format("{}\n{}% {}", localized(Text::IncomeRisesBy),
                             percent(level.gemBuffValue), localized(Text::MoreIncome)));
  setText("txt_0", fmt::format("{}\n+{}% {}", localized(Text::NextLevelGives),
                               percent(level.nextAddGemBuffValue), localized(Text::OnTop)));
  setText("check_num", std::to_string(GemBuffPrice));
}

void ADGemBuffPopupUI::OnBuyButton() {
  // Checked before the cash is taken, since beginGrant below would be refused and the price paid
  // for nothing.
  if (grantPending()) return;
  // The exact price is enough: 10 cash buys the buff and leaves 0, while 9 brings the message and
  // takes nothing.
  if (wallet().cash < GemBuffPrice) return showShortMessage(Text::TooLittleCash);
  wallet().cash -= GemBuffPrice;
  wallet().UpdateMyInfo(0);
  beginGrant();
}

// The buff is as strong as was offered, even when this play earns a level.
void ADGemBuffPopupUI::start() {
  // Has to be read before countPlay, which may raise the level that currentLevel looks up. Without
  // an entry the play is neither counted nor rewarded.
  const ADRewardLevelUpInfo* offered = currentLevel();
  if (!offered) return;
  countPlay();
  wallet().StartAdGemBuff(offered->gemBuffValue);
}

}  // namespace pell
