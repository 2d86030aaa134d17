// The records of goods.json, and the goods that the player has put on display so far.
#pragma once

#include <deque>
#include <map>

#include "core/Singleton.h"
#include "world/goods/CGoods.h"

namespace pell {

class CGoodsMgr : public Singleton<CGoodsMgr> {
 public:
  bool initialize();
  const DataGoods* getData(unsigned uid) const;

  void addMyGoods(unsigned uid, int level);  // once; nothing without a record
  CGoods* getMyGoods(unsigned uid);
  const std::deque<CGoods>& getMyGoodsList() const { return owned_; }
  void clear() { owned_.clear(); }

 private:
  std::map<unsigned, DataGoods> records_;
  std::deque<CGoods> owned_;  // stands point into it
};

}  // namespace pell
