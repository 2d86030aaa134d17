/*
 * Reads a price and its unlock conditions from one JSON object. The key "friend" is a C++ keyword,
 * so its member is named friends.
 */
#include "core/data/DataPrice.h"

#include "core/util/JsonView.h"

namespace pell {

DataPrice::DataPrice(const JsonView& json)
    : coin(json["coin"].asInt()),
      cash(json["cash"].asInt()),
      cycle(json["cycle"].asInt()),
      level(json["level"].asInt()),
      friends(json["friend"].asInt()),
      maxPopular(json["max_popular"].asInt()),
      lockGroupQuest(json["lock_groupquest"].asUInt()),
      lockChallenge(json["lock_challenge"].asUInt()) {}

}  // namespace pell
