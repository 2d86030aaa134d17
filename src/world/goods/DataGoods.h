// A record of goods.json: how one product looks on its stands, level by level.
#pragma once

#include <string>
#include <vector>

namespace pell {

class JsonView;

struct DataGoodsLevel {
  explicit DataGoodsLevel(const JsonView& json);

  int level = 0;  // as written; the position in the list is what counts
  unsigned sellingTime = 0;
  double upgradePoint = 0;
  unsigned passPrice = 0;
  double rewardCoin = 0;
  int rewardStone = 0;
  unsigned rewardCard = 0;
  unsigned rewardCardCount = 0;
  std::string icon;
  std::vector<std::string> front;  // one picture for each fill stage, emptiest first
  std::vector<std::string> back;
};

struct DataGoods {
  explicit DataGoods(const JsonView& json);

  const DataGoodsLevel* levelData(int level) const;  // counted from 1

  unsigned uid = 0;  // the product's
  std::string name;
  int type = 0;  // the goods type of the stands that show it
  int grade = 0;
  int upgradeStone = 0;
  std::vector<DataGoodsLevel> levels;
};

}  // namespace pell
