// What the economy tells the play screen. Every report is ignored unless overridden, so the economy
// also runs with no screen at all.
#pragma once

#include <string>

namespace pell {

struct DecoQuestData;

class EconomyScreen {
 public:
  // A screen that dies takes itself off the wallet, with the callbacks it registered.
  virtual ~EconomyScreen();

  virtual void showMessage(const std::string&) {}  // in the short message popup
  virtual void UpdateSafe() {}
  virtual void UpdateGuestList() {}
  virtual void UpdateDecoList() {}
  virtual void UpdateDisplayProductListItem() {}

  virtual void StartStageQuest(DecoQuestData*) {}
  virtual void UpdateStageQuestInfo() {}
  // Hides the quest-start banner, then shows the clear or the fail banner.
  virtual void showQuestResult(DecoQuestData*, bool /*cleared*/) {}
  virtual void FinishStageQuest(bool /*cleared*/) {}

  virtual void StartAutoDisplay() {}
  virtual void UpdateAutoDisplayInfo() {}
  virtual void FinishAutoDisplay() {}

  virtual void ShowStoreAD(bool) {}
  virtual void StartStoreBUff() {}
  virtual void StartMainStoreBuff() {}
  virtual void UpdateMainStoreBuff() {}
  virtual void FinishMainStoreBuff() {}

  virtual void SetEnableAutoDeco(bool) {}
  // Auto deco works the decoration panel's current row: its quest, if any, and its three steps.
  virtual DecoQuestData* currentDecoQuest() { return nullptr; }
  virtual void StartAutoBuild() {}
  virtual void StartAutoInstall() {}
  virtual void StartAutoQuest() {}
};

}  // namespace pell
