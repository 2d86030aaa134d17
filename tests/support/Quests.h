// Finds and sets up the current theme's quests in a running game.
#pragma once

#include <algorithm>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace support {

inline std::vector<pell::DecoQuestData>& quests() {
  return pell::PellDecoMgr::getInstance().currentThema()->quests;
}

// Makes the first quest of that type the one in hand, by clearing those before it.
inline pell::DecoQuestData& skipToQuest(pell::QuestType type) {
  for (pell::DecoQuestData& quest : quests()) {
    quest.cleared = quest.info->type != type;
    if (quest.cleared) continue;
    pell::wallet().screen().UpdateDecoList();
    return quest;
  }
  throw std::runtime_error("the theme has no such quest");
}

}  // namespace support
