/*
 * Runs the three quest banners on one shared path: SetEnableUI() shows the banner, starts its
 * timeline and lets the subclass fill it through announce(), and the last frame calls OnEnd(). The
 * start banner raises the siren, and the success and failure banners both silence it. Success also
 * counts an achievement and, once its banner ends, checks whether the whole theme is complete.
 */
#include "popups/quests/QuestBannerUI.h"

#include <fmt/core.h>

#include "core/sound/SoundMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/play/CFramePlay.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

namespace Text {
constexpr TextId QuestBegins{2010};
constexpr TextId QuestCleared{2011};
constexpr TextId QuestFailed{2012};
constexpr TextId AfterTimeLimit{2013};
constexpr TextId AfterSalesGoal{2014};
}  // namespace Text

namespace Effect {
constexpr EffectId QuestCleared{2201};
constexpr EffectId QuestFailed{2202};
constexpr EffectId QuestRunning{2203};
constexpr EffectId BossQuestRunning{2204};
}  // namespace Effect

namespace {

void endTheAlarm() {
  playFrame().ShowSirenEffect(false, false);
  SoundMgr::getInstance().StopAllEffectSound();
}

}  // namespace

std::string salesGoalText(const DecoQuestInfo& quest) {
  return fmt::format("{}{} {}{}", quest.timeLimit, localized(Text::AfterTimeLimit),
                     money2String(quest.goalGold), localized(Text::AfterSalesGoal));
}

void QuestBannerUI::loadBanner(std::string_view file) {
  loadLayout(file).onLastFrame(whileAlive([this] { OnEnd(); }));
}

// Data without a quest is passed on as null, so each announce() must cope with it. Hiding stops
// before the timeline and the text are touched.
void QuestBannerUI::SetEnableUI(bool show, const DecoQuestData* quest) {
  DialogUI::SetEnableUI(show);
  if (!show) return;
  layout().play();
  announce(quest ? quest->info : nullptr);
}

void QuestBannerUI::onHide() {
  DialogUI::onHide();
  // A timeline left running would still reach its last frame and call OnEnd() on a closed banner.
  // For the success banner that would report the completed theme a second time after the back key.
  layout().pause();
}

void QuestStartPopupUI::InitUI() {
  loadBanner("GUI/Deco/2_deco_quest_start.csb");
  effect_ = playEffect(Effect::QuestRunning, child("Node_spine_effect"));
}

void QuestStartPopupUI::announce(const DecoQuestInfo* quest) {
  playSound(Sound::QuestBanner);
  // The effect stays out of sight while the banner plays, and OnEnd() reveals it. Which effect
  // runs is chosen below, while the node is still hidden.
  setNodeVisible("Node_spine_effect", false);
  if (!quest) return;
  const bool boss = quest->type == QuestType::TimedBoss;
  setText("txt", localized(quest->name) + localized(Text::QuestBegins));
  setText("txt_0", salesGoalText(*quest));
  setSpriteFrameName("task_icon", quest->iconName);
  playFrame().ShowSirenEffect(true, boss);
  if (effect_) effect_->play(boss ? Effect::BossQuestRunning : Effect::QuestRunning);
}

void QuestStartPopupUI::OnEnd() {
  setNodeVisible("Node_spine_effect", true);
  playSound(Sound::QuestStart);
}

void QuestClearPopupUI::InitUI() {
  loadBanner("GUI/Deco/2_deco_quest_success.csb");
  playEffect(Effect::QuestCleared, child("Node_spine"));
}

void QuestClearPopupUI::announce(const DecoQuestInfo* quest) {
  // The alarm and the achievement come before the null check, so a success without quest data
  // still ends the siren and is counted and saved.
  endTheAlarm();
  AchievementMgr::getInstance().UpdateAchievement(Achievement::StageQuestCleared, 1);
  wallet().SaveAchievement();
  if (!quest) return;
  setText("txt", localized(quest->name) + localized(Text::QuestCleared));
  setText("txt_cancel", Text::Yes);
}

// Reached from the last frame or from the back key. Closing comes first, which also pauses the
// timeline, so only one of the two ways gets here per showing.
void QuestClearPopupUI::OnEnd() {
  OnCloseButton();
  PellDecoMgr& themes = PellDecoMgr::getInstance();
  // A quest that leaves its theme unfinished ends here, with the banner closed and the music
  // untouched.
  if (!themes.isCurrentThemaComplete()) return;
  // It is the next theme that starts the music again, so the last one keeps it playing.
  if (themes.GetDecoThemaInfo(wallet().themaUID + 1)) SoundMgr::getInstance().StopBgm();
  playSound(Sound::ThemeComplete);
  wallet().OnThemaCompleted();
}

void QuestFailPopupUI::InitUI() {
  loadBanner("GUI/Deco/2_deco_quest_failure.csb");
  onTap("Button_no", &QuestFailPopupUI::OnCloseButton);
  effect_ = playEffect(Effect::QuestFailed, child("Node_spine"));
}

void QuestFailPopupUI::announce(const DecoQuestInfo* quest) {
  endTheAlarm();
  if (quest) setTexts({{"txt", Text::QuestFailed}, {"txt_cancel", Text::Yes}});
  // The effect is made once in InitUI(), so each later showing has to start it again.
  if (effect_) effect_->playAndKeep(Effect::QuestFailed);
}

}  // namespace pell
