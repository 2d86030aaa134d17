/*
 * Bakes small tables that refer to rows or pictures that don't exist, or whose cards might not
 * fit, and checks that the bake stops with the right message.
 */
#include "bake/Content.h"

namespace bake {

TEST(EconomyChecks, LooseEndsAndOverfullBoxesStopTheBake) {
  expectFailures({
      {"table 'Table/ShopTable_zq.json': [{UID: 1, goods: [[7]]}]",
       "a.def:1: RewardTable has no row 7"},
      {"table 'Table/RewardTable.json': [{UID: 1, type: 4, option1: 2}]",
       "a.def:1: GotchaTable has no row 2"},
      {"table 'Table/GameDataTable.json': {newOpenProductUIDList: [[5]]}",
       "a.def:1: ProductTable has no row 5"},
      {"table 'Table/ProductTable.json': [{UID: 1, iconName: [['x.png']]}]",
       "a.def:1: there is no picture"},
      {"table 'Table/GotchaTable.json': [{beginThemaFixedDropRateList: [1, 1, 1, 0, 0, 0],"
       " beginThemaRandomDropRateList: [1, 0, 0, 1, 1, 0]}]",
       "a.def:1: its cards might not fit"},
  });
}

}  // namespace bake
