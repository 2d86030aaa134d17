// A theme: its store's start layout, its quests, and the player's progress on them.
#pragma once

#include <string>
#include <vector>

#include "core/text/Language.h"
#include "core/text/TextId.h"

namespace pell {

enum class QuestType {
  Build,
  Timed,
  GuideDisplay,
  GuideStoreLevel,
  GuideProductLevel,
  GuideGiftGuest,
  GuideHand0,
  GuideHand1,
  GuideHand2,
  TimedBoss,
};

enum class AppearKind { Grow, Drop };

// A quest row, or a fixture of a start layout (a build row with only its place filled in).
struct DecoQuestInfo {
  unsigned UID = 0;  // also the save id of the built decoration
  QuestType type = QuestType::Build;
  std::string iconName;
  TextId name{};
  TextId desc{};

  // Build rows.
  int category = 0;
  AppearKind appear = AppearKind::Grow;
  unsigned decoUID = 0;
  int x = 0;
  int y = 0;
  int direction = 0;
  int order = 0;
  int buildSteps = 0;
  double stepGold = 0;

  // Task rows.
  double goalGold = 0;
  int timeLimit = 0;
  double giftBoxGold = 0;
  double rebirthEnchant = 0;

  bool isBuild() const { return type == QuestType::Build; }
  bool isTimed() const { return type == QuestType::Timed || type == QuestType::TimedBoss; }
};

struct DecoQuestData {
  unsigned UID = 0;
  const DecoQuestInfo* info = nullptr;
  int builtCount = 0;  // build steps paid
  bool cleared = false;
};

struct DecoThemaInfo {
  unsigned UID = 0;
  LocalizedText name;
  std::vector<DecoQuestInfo> decos;  // a theme's quest rows, or a start layout's fixtures

  // Themes.
  unsigned startThemaUID = 0;
  double warehouseCnt = 0;
  int limitCustomerCnt = 1;
  int limitEmployeeCnt = 1;
  std::vector<unsigned> checkDecoSID;
  std::vector<DecoQuestData> quests;  // one for each of `decos`

  // Start layouts: the field, in blocks.
  int width = 0;
  int height = 0;
};

}  // namespace pell
