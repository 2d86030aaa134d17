/*
 * Reads the goods records and hands out the player's goods, each tied to its record by uid.
 */
#include "world/goods/CGoodsMgr.h"

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"

namespace pell {

bool CGoodsMgr::initialize() {
  const JsonFile file("goods.json");
  for (const JsonView json : file.root()) {
    // A later record with the same uid replaces the earlier one.
    records_.insert_or_assign(json["uid"].asUInt(), DataGoods(json));
  }
  return static_cast<bool>(file);
}

const DataGoods* CGoodsMgr::getData(unsigned uid) const { return findValue(records_, uid); }

void CGoodsMgr::addMyGoods(unsigned uid, int level) {
  const DataGoods* data = getData(uid);
  if (!data || getMyGoods(uid)) return;
  // A deque leaves its elements in place when it grows at the end, so pointers to earlier goods
  // hold.
  CGoods& goods = owned_.emplace_back();
  goods.setData(data);
  goods.setLevel(level);
}

CGoods* CGoodsMgr::getMyGoods(unsigned uid) { return findRow(owned_, &CGoods::getUID, uid); }

}  // namespace pell
