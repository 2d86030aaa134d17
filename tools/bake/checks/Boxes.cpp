// A box never holds more than its popup can show.
#include "bake/checks/Checks.h"

namespace bake {

namespace {

constexpr int MostRaritiesInABox = 3;  // each may fill two of the result popup's six slots

void checkBox(const Value& box) {
  for (const std::string band : {"begin", "low", "middle", "high"}) {
    const Value& fixed = box[band + "ThemaFixedDropRateList"];
    const std::vector<double> sure = fixed.numbers(6);
    const std::vector<double> lucky = box[band + "ThemaRandomDropRateList"].numbers(6);
    int rarities = 0;
    for (int rarity = 1; rarity <= 5; ++rarity) rarities += sure[rarity] + lucky[rarity] > 0;
    if (rarities > MostRaritiesInABox) fixed.fail("its cards might not fit the six slots");
  }
}

}  // namespace

void checkBoxes(const Plan& plan) {
  const auto boxes = plan.tables.find("Table/GotchaTable.json");
  if (boxes == plan.tables.end()) return;
  for (const Value& box : boxes->second.list()) checkBox(box);
}

}  // namespace bake
