// What follows the size of the field: the garden in front of the store, the kerb along its two
// open sides, and the caps on the corner and the ends of its walls.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "world/outside/COutSideTile.h"
#include "world/outside/DataOutSide.h"

namespace pell {

class COutSideBottom {
 public:
  static constexpr float WallFadeSeconds = 0.5f;

  void addLayout(DataOutSideBottom layout);  // in place of any for a field of the same area
  const DataOutSideBottom* getData(int fieldArea) const;

  void setField(int width, int height);
  void Clear();
  COutSideTile* getTile(Block block) const;

  void fadeWalls(bool faded);
  void setColor(engine::Color color, bool walls);
  bool hitTransportDeco(engine::Point) const { return false; }  // no garden has a delivery van
  void UpdateWarehouseCount() {}

 private:
  void buildGarden(const DataOutSideBottom& layout);
  void buildKerb(int width, int height);
  void buildWallCaps(int width, int height);

  std::map<int, DataOutSideBottom> layouts_;
  std::vector<std::unique_ptr<COutSideBottomTile>> tiles_;
  std::vector<engine::NodePtr> edgeSprites_;
  std::vector<engine::NodePtr> wallSprites_;
};

}  // namespace pell
