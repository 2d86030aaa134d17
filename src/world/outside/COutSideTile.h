// Tiles beyond the store's field: those of the street's zones, and those of the strip of garden
// in front of the store. Nothing stacks on them.
#pragma once

#include "world/ground/CTileNode.h"

namespace pell {

class COutSideZone;

class COutSideTile : public CTileNode {
 public:
  explicit COutSideTile(COutSideZone* zone = nullptr) : zone_(zone) {}

  void Clear() override;
  void addDeco(CDeco* deco) override;
  void removeDeco(CDeco* deco) override { takeOffGround(deco); }
  CDeco* getHitDeco(engine::Point point, DecoType type) const override;
  int getLayerDetph(const CDeco* deco) const override;
  void setPoint(Block point) override { point_ = point; }

  COutSideZone* getZone() const { return zone_; }
  // The outside object whose footprint covers this tile, or none.
  CDeco* getOwner() const { return owner_; }
  void setOwner(CDeco* owner) { owner_ = owner; }

 private:
  COutSideZone* zone_;
  CDeco* owner_ = nullptr;
};

class COutSideBottomTile : public COutSideTile {
 public:
  void Clear() override;  // also deletes its decorations
  int getLayerDetph(const CDeco* deco) const override;
  void setPoint(Block point) override;
};

}  // namespace pell
