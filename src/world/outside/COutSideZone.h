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
  int getLevel() const;
  int sortKey() const { return OutsideGrid::indexOf(data_.first); }

  COutSideTile* getTile(Block block);
  CDeco* getHitDeco(engine::Point point, DecoType type) const;
  void fillEmptyFloors();
  void setColor(engine::Color color);
  void Clear();
  // Appends its floors: block x, block y, uid and direction of each.
  void Save(std::vector<std::vector<int>>& rows) const;

 private:
  DataOutSide data_;
  std::deque<COutSideTile> tiles_;  // column by column
};

}  // namespace pell
