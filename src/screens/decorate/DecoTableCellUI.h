// One quest of the Decorate tab: a decoration to pay for and install, or a task to start.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct DecoQuestData;

class DecoTableCellUI : public ListRowUI {
 public:
  DecoQuestData* quest() const { return quest_; }
  void StartAutoBuild();
  void StartAutoInstall();
  void StartAutoQuest();

 private:
  DecoQuestData* quest_ = nullptr;
};

}  // namespace pell
