// What is walked on: floor tiles, and the mats that lie on them.
#pragma once

#include "world/decorations/CDeco.h"

namespace pell {

class CDecoFloor : public CDeco {
 public:
  using CDeco::canBuild;
  bool canBuild(Block block) const override;
  bool canDelete() const override { return false; }

 protected:
  // Laying a floor over the same floor would change nothing.
  bool differsFromFloorOf(CTileNode* tile) const;
};

class CDecoMat : public CDeco {
 public:
  using CDeco::canBuild;
  bool canPlace(Block block) const override;
  bool canBuild(Block block) const override;
  bool setRotation(Direction direction) override;
  void UpdateCollision() override {}

 protected:
  Block footprintSize() const override;
};

}  // namespace pell
