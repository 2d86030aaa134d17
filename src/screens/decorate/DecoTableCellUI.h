// One quest of the Decorate tab: a decoration to pay for and install, or a task to start. Only the
// first row of the list is active. A row is dealt another quest whenever the list is sorted, so
// nothing that takes time is left in its care.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct DecoQuestData;

class DecoTableCellUI : public ListRowUI {
 public:
  static std::shared_ptr<DecoTableCellUI> create() { return engine::create<DecoTableCellUI>(); }

  // Builds the row and appends it to the list.
  void Init(engine::ListView& list);
  void UpdateItem(DecoQuestData* quest, bool active);
  DecoQuestData* quest() const { return quest_; }
  void SetSelectedCallBack(std::function<void(unsigned)> f) { onSelected_ = std::move(f); }

  void OnBuildButton();
  void OnInstallButton();
  void OnStartQuestButton();

  // The steps of auto build.
  void StartAutoBuild();
  void StartAutoInstall();
  void StartAutoQuest();

  static void OnQuestFailCallBack();
  static void OnThemaCompleted();
  static void OnZoomOut();

 private:
  enum class InstalledBy { Hand, AutoBuild };

  void showBuild();
  void showTask();
  void install(InstalledBy by);
  void startTimedTask();
  void takeLesson();

  DecoQuestData* quest_ = nullptr;
  bool active_ = false;
  engine::NodePtr highlight_;
  std::function<void(unsigned)> onSelected_;
};

}  // namespace pell
