/*
 * Reads the table of figures and enters each one's skeleton in the spine cache while its row is
 * parsed, so that StoreCharBase::Init can later fetch it by the skeleton's file name.
 */
#include "screens/stores/StoreCharacterMgr.h"

#include "core/data/NSpineCache.h"
#include "core/util/Lookup.h"
#include "economy/Tables.h"

namespace pell {

bool StoreCharacterMgr::LoadData() {
  return readTable("Table/StoreCharacterTable.json", rows_, [](JsonView row) {
    const StoreCharInfo info{.UID = row["UID"].asUInt(),
                             .characterAni = row["characterAni"].asString(),
                             .characterAtlas = row["characterAtlas"].asString(),
                             .addAniName = row["addAniName"].asString()};
    NSpineCache::getInstance().addSpine(info.characterAni, info.characterAni, info.characterAtlas);
    return info;
  });
}

const StoreCharInfo* StoreCharacterMgr::GetStoreCharInfo(unsigned uid) const {
  // The result points into the table, so it must not be kept across ClearTable or another load.
  return findRow(rows_, &StoreCharInfo::UID, uid);
}

}  // namespace pell
