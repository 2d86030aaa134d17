// The timed quests of quest.json, whose price and reward grow with their level. The game loads
// none; its own quests belong to the themes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace pell {

class JsonView;

struct DataQuest {
  explicit DataQuest(const JsonView& json);

  unsigned uid;
  std::string icon;
  std::string text;
  int time;       // seconds
  double price;   // for each level
  double charge;  // what each further level adds to the reward
  double reward;
  double autoAmount;
  int autoCount;
};

class CQuest {
 public:
  explicit CQuest(DataQuest data);

  const DataQuest& data() const { return data_; }
  unsigned getUID() const { return data_.uid; }
  int getLevel() const { return level_; }  // 0 until it is bought
  double getPrice() const { return price_; }
  double getReward() const { return reward_; }
  void setLevel(int level);
  void buy() { setLevel(1); }
  void upgrade() { setLevel(level_ + 1); }

  void start();
  bool isPlaying() const { return startedAt_.has_value(); }
  double getRunTime() const;
  double getLeftTime() const;
  bool isComplete() const { return isPlaying() && getLeftTime() <= 0; }
  void reward();
  void reset() { startedAt_.reset(); }
  void stop() {}

 private:
  DataQuest data_;
  int level_ = 0;
  double price_;
  double reward_;
  std::optional<double> startedAt_;
};

class CQuestMgr : public Singleton<CQuestMgr> {
 public:
  using QuestPtr = std::shared_ptr<CQuest>;

  bool initialize();
  void clear() { quests_.clear(); }

  const std::vector<QuestPtr>& getQuests() const { return quests_; }  // in file order
  QuestPtr getQuest(unsigned uid) const;
  // 1 after 0; 0 after the last quest or an unknown one.
  unsigned getNextQuestUID(unsigned uid) const;

 private:
  std::vector<QuestPtr> quests_;
};

}  // namespace pell
