// The themes and their quests, what stands in the current store, and auto deco.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Singleton.h"
#include "economy/Ticker.h"
#include "economy/themes/DecoThemaInfo.h"

namespace pell {

class PellDecoMgr : public Singleton<PellDecoMgr> {
 public:
  bool LoadData();
  void Update(float dt);

  DecoThemaInfo* GetDecoThemaInfo(unsigned uid);
  DecoThemaInfo* currentThema();
  const DecoThemaInfo* GetDecoStartThemaInfo(unsigned uid) const;

  int GetDecoThemaProgress(unsigned themaUID);
  bool isCurrentThemaComplete();
  // The UID of the current theme's first open quest; 1 when there is none.
  unsigned GetLastClearDecoQuestIndex();
  // The same, but a finished theme answers with the UID after its last quest.
  unsigned nextQuestUID();
  double GetGiftBoxRewardGoldByStage();
  double GetGiveRebirthEnchantByStage();
  void MakeDecoBuffValue();

  void AddBuildDecoInfo(const DecoQuestInfo* deco);
  const DecoQuestInfo* GetBuildedDecoInfo(unsigned uid) const;
  void ClearBuildedDecoInfo();
  void AddDisplayDecoCount(int category);
  int GetDisplayDecoCount(int category) const;

  bool isAutoDeco() const { return autoDeco_; }
  void setAutoDeco(bool on);

  static bool SortDecoListNoInstalledUp(const DecoQuestData* a, const DecoQuestData* b) {
    return a->cleared && !b->cleared;
  }
  static bool SortDecoListNoInstalledDown(const DecoQuestData* a, const DecoQuestData* b) {
    return !a->cleared && b->cleared;
  }
  static bool SortDecoListUIDUp(const DecoQuestData* a, const DecoQuestData* b) {
    return a->UID > b->UID;
  }
  static bool SortDecoListUIDDown(const DecoQuestData* a, const DecoQuestData* b) {
    return a->UID < b->UID;
  }

  std::vector<DecoThemaInfo> themas;  // in table order
  bool isInstalling = false;          // busy: a decoration is on its way to its place

 private:
  static constexpr int DisplayCategories = 8;

  static bool isDisplayCategory(int category) {
    return category >= 1 && category <= DisplayCategories;
  }
  std::span<const DecoQuestData> questsOf(unsigned themaUID);
  // The first open quest of the current theme, or the last quest of a finished one.
  const DecoQuestData* currentQuest();
  // The last cleared task of the current theme, or else its first.
  const DecoQuestInfo* stageTask();

  std::vector<DecoThemaInfo> startLayouts_;
  std::vector<const DecoQuestInfo*> built_;
  std::array<int, DisplayCategories> displayCounts_{};
  bool autoDeco_ = false;
  Ticker autoDecoTicker_;
};

}  // namespace pell
