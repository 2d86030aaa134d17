/*
 * Fills one bar with either the theme's progress or a timed quest. Both write to the nodes "name",
 * "loading_num" and "loading", so the latest call decides what they show. Ending a quest just
 * hides its own node, and the theme's text returns with the next showThemeProgress.
 */
#include "screens/play/StageBar.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {

namespace Effect {
constexpr EffectId Siren{2210};
constexpr EffectId BossSiren{2211};
}  // namespace Effect

// Both sirens are created once and then hidden; showSirens reuses them for either kind of alarm.
StageBar::StageBar(engine::Node& layout)
    : LayoutView(layout),
      sirens_{playEffect(Effect::Siren, child("Node_quest1")),
              playEffect(Effect::Siren, child("Node_quest2"))} {
  showSirens(false, false);
  finishQuest();
}

void StageBar::showIncome() {
  setText("num_num", money2String(wallet().incomePerSecond) + "/" + localized(Text::SecondsUnit));
}

void StageBar::showThemeProgress() {
  PellDecoMgr& themes = PellDecoMgr::getInstance();
  const DecoThemaInfo* theme = themes.currentThema();
  if (!theme) return;
  const int cleared = themes.GetDecoThemaProgress(theme->UID);
  setText("name", theme->name.current());
  setText("loading_num", fmt::format("{}/{}", cleared, theme->decos.size()));
  setProgress("loading", cleared, theme->decos.size());
}

void StageBar::startQuest(const DecoQuestInfo& quest) {
  setNodeVisible("Node_quest", true);
  showQuest(quest, 0, quest.timeLimit);
}

// Does nothing when the wallet holds no stage quest, so it can be called whether or not one is
// running.
void StageBar::showQuestProgress() {
  if (const DecoQuestData* quest = wallet().stageQuest) {
    showQuest(*quest->info, wallet().stageQuestGold, wallet().stageQuestLeft);
  }
}

void StageBar::showQuest(const DecoQuestInfo& quest, double takings, int secondsLeft) {
  setText("name", quest.name);
  setText("loading_num",
          money2String(std::min(takings, quest.goalGold)) + "/" + money2String(quest.goalGold));
  setProgress("loading", takings, quest.goalGold);
  setText("loading_num_quest", MakeTimeString(secondsLeft));
  setProgress("loading_quest", secondsLeft, quest.timeLimit);
}

// The boss flag counts only when showing. A siren that couldn't be created is skipped.
void StageBar::showSirens(bool show, bool boss) {
  for (const auto& siren : sirens_) {
    if (!siren) continue;
    siren->setVisible(show);
    if (show) siren->play(boss ? Effect::BossSiren : Effect::Siren);
  }
}

}  // namespace pell
