// What stands around the store: the ground cover, the objects on it, and the workshop.
#pragma once

#include "world/decorations/kinds/CDecoFloor.h"

namespace pell {

class CDecoOutSideFloor : public CDecoFloor {
 public:
  using CDeco::canBuild;
  bool canPlace(Block block) const override;
  bool canBuild(Block block) const override;
  void UpdateCollision() override {}
  void UpdateDrawPoint() override {}
};

// Claims the outside tiles under it, and can be tapped only in the edit mode.
class CDecoOutSideObject : public CDeco {
 public:
  using CDeco::canBuild;
  bool canPlace(Block block) const override;
  bool canBuild(Block block) const override;
  bool setRotation(Direction direction) override;
  void setTileNode(CTileNode* tile) override;
  bool hit(engine::Point point) override;
  void UpdateCollision() override;

 private:
  void claimTiles();
  void releaseTiles();
  void handOverTiles(const CDeco* from, CDeco* to);
};

// Produces something over time; visitors can lend a hand.
class CDecoOutsideManufacture : public CDecoOutSideObject {
 public:
  bool hit(engine::Point point) override;
  void update(float seconds) override;

  // The times are seconds of the game clock.
  void SetManufacture(int product, long start, long end);
  void SetVisitHelp(std::string visitor) { visitors_.push_back(std::move(visitor)); }
  const std::vector<std::string>& GetVisitHelp() const { return visitors_; }
  bool isAlreadyHelp(std::string_view visitor) const;
  bool IsHelpEnable() const { return status_ == WantsHelp; }
  void SetManufactureStatus(int) {}
  void FinishManufacture() {}
  void SetQuickEvent(bool) {}

 private:
  static constexpr int WantsHelp = 2;

  int status_ = 0;
  int product_ = 0;
  long start_ = 0;
  long end_ = 0;
  std::vector<std::string> visitors_;
};

}  // namespace pell
