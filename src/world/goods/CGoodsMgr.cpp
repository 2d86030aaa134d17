#include "world/goods/CGoodsMgr.h"

#include <algorithm>

#include "core/util/JsonView.h"

namespace pell {

bool CGoodsMgr::initialize() {
  const JsonFile file("goods.json");
  for (const JsonView json : file.root()) {
    records_.insert_or_assign(json["uid"].asUInt(), DataGoods(json));
  }
  return static_cast<bool>(file);
}

const DataGoods* CGoodsMgr::getData(unsigned uid) const {
  const auto found = records_.find(uid);
  return found == records_.end() ? nullptr : &found->second;
}

void CGoodsMgr::addMyGoods(unsigned uid, int level) {
  const DataGoods* data = getData(uid);
  if (!data || getMyGoods(uid)) return;
  CGoods& goods = owned_.emplace_back();
  goods.setData(data);
  goods.setLevel(level);
}

CGoods* CGoodsMgr::getMyGoods(unsigned uid) {
  const auto found = std::ranges::find(owned_, uid, &CGoods::getUID);
  return found == owned_.end() ? nullptr : &*found;
}

}  // namespace pell
