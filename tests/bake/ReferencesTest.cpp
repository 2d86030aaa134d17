/*
 * Feeds small table sources to the bake and pairs each with the complaint that must stop it, first
 * for references that lead nowhere, then for values the game could not display. The number after
 * "a.def:" is the source line where the faulty table begins.
 */
#include "bake/Content.h"

namespace bake {

TEST(TableChecks, LooseEndsStopTheBake) {
  expectFailures({
      {"table 'Table/ShopTable_zq.json': [{UID: 1, goods: [[7]]}]",
       "a.def:1: RewardTable has no row 7"},
      {"table 'Table/RewardTable.json': [{UID: 1, type: 4, option1: 2}]",
       "a.def:1: GotchaTable has no row 2"},
      {"table 'Table/GameDataTable.json': {newOpenProductUIDList: [[5]]}",
       "a.def:1: ProductTable has no row 5"},
      {"table 'Table/GameDataTable.json': {regularGuestSetInfo: [[61, 100]]}",
       "a.def:1: LocalizeTextTable has no row 61"},
      {"table 'Table/GotchaTable.json': [{UID: 1, type: 2}]",
       "a.def:1: SpineEffectTable has no row 6002"},
      {"table 'character.json': [{uid: 1, ani: [['idle', 'wave', 'wave']]}]",
       "a.def:1: sprite has no row \"wave\""},
      {"table 'Table/ProductTable.json': [{UID: 1, iconName: [['x.png']]}]",
       "a.def:1: there is no picture"},
      {"table 'Table/SoundTable.json': [{UID: 1, resourceName: 'x.wav'}]",
       "a.def:1: there is no file"},
      {"table 'Table/SpineEffectTable.json': [{UID: 1, resourceName: 'x', aniName: 'go'}]",
       "a.def:1: there is no skeleton"},
      {"skeleton 'x': {pictures: {}, bones: [], animations: {stay: {}}}\n"
       "table 'Table/SpineEffectTable.json': [{UID: 1, resourceName: 'x', aniName: 'go'}]",
       "a.def:2: \"x\" has no animation \"go\""},
  });
}

// No reference is missing here; the values themselves are refused.
TEST(TableChecks, WhatTheScreensCouldNotShowStopsTheBake) {
  expectFailures({
      {"table 'Table/StoreTable.json': [{openGold: 1e81}]", "a.def:1: the amount can't be shown"},
      {"table 'Table/GotchaTable.json': [{beginThemaFixedDropRateList: [1, 1, 1, 0, 0, 0],"
       " beginThemaRandomDropRateList: [1, 0, 0, 1, 1, 0]}]",
       "a.def:1: its cards might not fit"},
  });
}

}  // namespace bake
