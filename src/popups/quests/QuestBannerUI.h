// The banners that announce the start, the success and the failure of a timed quest. None of them
// keeps the player from the store.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class CNSpineEffect;
struct DecoQuestData;
struct DecoQuestInfo;

// "30s to earn 1.2A Gold"
std::string salesGoalText(const DecoQuestInfo& quest);

class QuestBannerUI : public DialogUI {
 public:
  void SetEnableUI(bool show, const DecoQuestData* quest = nullptr);

 protected:
  void loadBanner(std::string_view file);
  // Fills the banner, whose quest may be none. Its timeline has just begun.
  virtual void announce(const DecoQuestInfo* quest) = 0;
  // At the timeline's last frame, unless the banner was closed before.
  virtual void OnEnd() = 0;
  void onHide() override;
};

// Stays until the quest is decided.
class QuestStartPopupUI : public QuestBannerUI {
 public:
  void InitUI() override;

 private:
  void announce(const DecoQuestInfo* quest) override;
  void OnEnd() override;

  std::shared_ptr<CNSpineEffect> effect_;
};

// However it goes away, it reports a theme that this quest has completed.
class QuestClearPopupUI : public QuestBannerUI {
 public:
  void InitUI() override;
  void OnAndroidBackKey() override { OnEnd(); }

 private:
  void announce(const DecoQuestInfo* quest) override;
  void OnEnd() override;
};

class QuestFailPopupUI : public QuestBannerUI {
 public:
  void InitUI() override;

 private:
  void announce(const DecoQuestInfo* quest) override;
  void OnEnd() override { OnCloseButton(); }

  std::shared_ptr<CNSpineEffect> effect_;
};

}  // namespace pell
