/*
 * Fills the goods records from JSON in the constructors and then answers look-ups of a level.
 * Building a DataGoods also builds its whole list of levels, each through the JsonView constructor
 * of DataGoodsLevel.
 */
#include "world/goods/DataGoods.h"

#include "core/util/JsonView.h"

namespace pell {

// The card reward is a pair in the data: element 0 goes to rewardCard and element 1 to
// rewardCardCount.
DataGoodsLevel::DataGoodsLevel(const JsonView& json)
    : level(json["level"].asInt()),
      sellingTime(json["selling_time"].asUInt()),
      upgradePoint(json["upgrade_point"].asDouble()),
      passPrice(json["pass_price"].asUInt()),
      rewardCoin(json["reward"]["coin"].asDouble()),
      rewardStone(json["reward"]["stone"].asInt()),
      rewardCard(json["reward"]["card"][0].asUInt()),
      rewardCardCount(json["reward"]["card"][1].asUInt()),
      icon(json["sprite"]["icon"].asString()),
      front(json["sprite"]["front"].asList<std::string>()),
      back(json["sprite"]["back"].asList<std::string>()) {}

DataGoods::DataGoods(const JsonView& json)
    : uid(json["uid"].asUInt()),
      name(json["name"].asString()),
      type(json["type"].asInt()),
      grade(json["grade"].asInt()),
      upgradeStone(json["upgrade_stone"].asInt()),
      levels(json["levels"].asList<DataGoodsLevel>()) {}

// With three levels, 1 gives levels[0] and 3 gives levels[2], while 0 and 4 give null. The pointer
// leads into the vector, so it must not outlive a change to the list.
const DataGoodsLevel* DataGoods::levelData(int level) const {
  return level >= 1 && level <= std::ssize(levels) ? &levels[level - 1] : nullptr;
}

}  // namespace pell
