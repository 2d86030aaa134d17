// The bar under the wallet: the theme's progress and the income or, while a timed quest runs, its
// takings and its time between two sirens.
#pragma once

#include <array>

#include "ui/base/LayoutAccess.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

struct DecoQuestInfo;

class StageBar : public LayoutView {
 public:
  explicit StageBar(engine::Node& layout);

  void showIncome();
  void showThemeProgress();

  void startQuest(const DecoQuestInfo& quest);
  void showQuestProgress();
  void finishQuest() { setNodeVisible("Node_quest", false); }
  void showSirens(bool show, bool boss);

 private:
  void showQuest(const DecoQuestInfo& quest, double takings, int secondsLeft);

  std::array<CNSpineEffect::Ptr, 2> sirens_;
};

}  // namespace pell
