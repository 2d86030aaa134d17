// Which blocks of the street exist for strollers ("used"), which of those are blocked, and which
// can be reached from the corner of the sidewalk. Indexes are those of OutsideGrid.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "core/Singleton.h"
#include "world/Grid.h"

namespace pell {

// The sidewalk is an L behind the store's two walls.
namespace Sidewalk {
constexpr Block Corner{-2, -2};
constexpr int LastBlock = 19;
constexpr Block RightEnd{LastBlock, Corner.y};
constexpr Block LeftEnd{Corner.x, LastBlock};
}  // namespace Sidewalk

class CCollisionOutSide : public Singleton<CCollisionOutSide> {
 public:
  void setUse(int index);
  int getUseCount() const { return static_cast<int>(useOrder_.size()); }
  int getBlock(int position) const;       // the index registered at that position, or -1
  int getReferenceID(Block block) const;  // the block's position among the used ones, or -1

  bool isCollision(Block block) const;  // false off the grid
  void setCollision(int index, bool blocked);
  void setCollision(Block block, bool blocked);
  void Clear();  // the used blocks stay: they are the shape of the street

  void findWayBlock();
  bool isWayPoint(Block block) const;
  const std::vector<int>& getWayBlocks() const { return way_; }

 private:
  std::bitset<OutsideGrid::Blocks> blocked_;
  std::array<int, OutsideGrid::Blocks> reference_{};  // position among the used ones, from 1
  std::vector<int> useOrder_;
  std::vector<int> way_;
  std::bitset<OutsideGrid::Blocks> onWay_;
};

}  // namespace pell
