// The two back walls, along row 0 and column 0, and what hangs on them.
#pragma once

#include "world/decorations/CDeco.h"

namespace pell {

// Whatever stands on the wall line faces into the store, whichever wall it is put on.
class WallPiece : public CDeco {
 public:
  bool canPlace(Block block) const override;
  void setBlockPoint(Block block) override;

 protected:
  // Turns to the wall along column 0 (`FrontRight`) or along row 0 (`FrontLeft`).
  virtual void turnToWall(Direction direction);
  static bool hasTile(Block block);
  CDeco* pieceAt(Block block, DecoType type) const;
  bool isOnlyOfItsTypeAt(Block block) const;
};

class CDecoWall : public WallPiece {
 public:
  using CDeco::canBuild;
  bool canBuild(Block block) const override;
};

class CDecoWallDeco : public WallPiece {
 public:
  using CDeco::canBuild;
  bool canBuild(Block block) const override;
};

class CDecoWallMoulding : public WallPiece {
 public:
  using CDeco::canBuild;
  bool canBuild(Block block) const override;
};

// The store's name board. Its back view is the lettering for the other wall, never mirrored.
class CDecoSign : public WallPiece {
 public:
  using CDeco::canBuild;
  bool canPlace(Block block) const override;
  bool canBuild(Block block) const override;
  bool setRotation(Direction direction) override;
  void showToluTime(bool show);

 protected:
  void turnToWall(Direction direction) override { setRotation(direction); }

 private:
  engine::NodePtr toluTime_;
};

}  // namespace pell
