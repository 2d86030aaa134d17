// A rectangle of the street on which strollers walk and outside decorations can stand.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Node.h"
#include "world/outside/COutSideTile.h"
#include "world/outside/DataOutSide.h"

namespace pell {

class COutSideZone : public engine::Node {
 public:
  // Also registers its blocks with the outside collision grid.
  explicit COutSideZone(const DataOutSide& data);

  int getUID() const { return data_.uid; }
  int getLevel() const { return data_.price.level; }
  int sortKey() const { return OutsideGrid::indexOf(data_.first); }

  COutSideTile* getTile(Block block);
  CDeco* getHitDeco(engine::Point point, DecoType type) const;
  void fillEmptyFloors();
  void setColor(engine::Color color);
  void Clear();

  void Save(std::vector<const CDeco*>& floors) const;  // appends its own

 private:
  DataOutSide data_;
  std::deque<COutSideTile> tiles_;  // column by column
};

}  // namespace pell
