/*
 * Loads the timed quests and works out their price, reward and remaining time. A quest stores only
 * the moment it started, and the times are computed from the game clock when asked for, so nothing
 * has to tick. Raising the level recalculates price and reward from the unchanged data.
 */
#include "world/kit/CQuest.h"

#include <algorithm>

#include "core/util/JsonView.h"
#include "world/GameTime.h"

namespace pell {

DataQuest::DataQuest(const JsonView& json)
    : uid(json["uid"].asUInt()),
      icon(json["icon"].asString()),
      text(json["text"].asString()),
      time(json["time"].asInt()),
      price(json["price"].asDouble()),
      charge(json["charge"].asDouble()),
      reward(json["reward"].asDouble()),
      autoAmount(json["auto"][0].asDouble()),
      autoCount(json["auto"][1].asInt()) {}

CQuest::CQuest(DataQuest data)
    : data_(std::move(data)), price_(data_.price), reward_(data_.reward) {}

void CQuest::setLevel(int level) {
  level_ = level;
  // With price 100, reward 50 and charge 20, level 3 costs 300 and yields 50 + 20 * 2 = 90.
  price_ = level * data_.price;
  reward_ = data_.reward + data_.charge * (level - 1);
}

void CQuest::start() { startedAt_ = gameSeconds(); }

double CQuest::getRunTime() const { return startedAt_ ? gameSeconds() - *startedAt_ : 0; }

// The full time before a start, and never below 0 after the end.
double CQuest::getLeftTime() const { return std::max(0.0, data_.time - getRunTime()); }

void CQuest::reward() {
  // Clears the start so that the quest can run again; a run that is not over goes on.
  if (isComplete()) reset();
}

bool CQuestMgr::initialize() {
  const JsonFile table("quest.json");
  if (!table) return false;
  // Only after the file has opened, so a failed load keeps the quests there were.
  clear();
  for (JsonView row : table.root()["data"]) {
    quests_.push_back(std::make_shared<CQuest>(DataQuest(row)));
  }
  return true;
}

CQuestMgr::QuestPtr CQuestMgr::getQuest(unsigned uid) const {
  const auto found = std::ranges::find(quests_, uid, &CQuest::getUID);
  return found == quests_.end() ? nullptr : *found;
}

unsigned CQuestMgr::getNextQuestUID(unsigned uid) const {
  if (quests_.empty()) return 0;
  if (uid == 0) return 1;
  const auto found = std::ranges::find(quests_, uid, &CQuest::getUID);
  // Needs one more quest behind the one found. The distance is 1 for the last and 0 for an unknown
  // uid, and both give 0.
  return quests_.end() - found > 1 ? found[1]->getUID() : 0;
}

}  // namespace pell
