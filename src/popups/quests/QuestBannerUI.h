// The base of the banners that announce the start, the success and the failure of a timed quest.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct DecoQuestData;

class QuestBannerUI : public DialogUI {
 public:
  void SetEnableUI(bool show, const DecoQuestData* quest = nullptr) {
    quest_ = quest;
    DialogUI::SetEnableUI(show);
  }

 protected:
  const DecoQuestData* quest_ = nullptr;
};

}  // namespace pell
