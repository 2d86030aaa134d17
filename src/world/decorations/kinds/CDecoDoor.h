// A door, two blocks wide, in one of the back walls. It knows its region: the blocks of the store
// that can be walked to from it.
#pragma once

#include <bitset>

#include "world/decorations/kinds/CDecoWall.h"

namespace pell {

class CDecoDoor : public WallPiece {
 public:
  using CDeco::canBuild;
  void setData(const DataDeco* data) override;
  bool canPlace(Block block) const override;
  bool canBuild(Block block) const override;
  bool canDelete() const override;

  void findWayBlock();
  bool isWayPoint(Block block) const;
  const std::vector<Block>& getRegion() const { return region_; }

  // The two floor blocks just inside a door at `door`.
  static std::array<Block, 2> insideBlocks(Block door);

 protected:
  void turnToWall(Direction direction) override { setRotation(direction); }

 private:
  void find(Block start);

  std::vector<Block> region_;
  std::bitset<StoreGrid::Blocks> inRegion_;
};

}  // namespace pell
