// One block of the store and the decorations on it, lowest first. The tile places them, stacks
// them and gives them their depth; the decoration manager owns them.
#pragma once

#include <deque>

#include "engine/base/Color.h"
#include "world/Grid.h"

namespace pell {

class CDeco;
enum class DecoType : unsigned;

// For the hit tests: whatever is there, but for what the room itself is made of.
inline constexpr DecoType AnyDeco{0};

class CTileNode {
 public:
  CTileNode() = default;
  CTileNode(const CTileNode&) = delete;
  CTileNode& operator=(const CTileNode&) = delete;
  virtual ~CTileNode() = default;

  static int PointToBlock(Block point) { return StoreGrid::indexOf(point); }
  static Block BlockToPoint(int block) { return StoreGrid::blockAt(block); }
  // A tile holds at most one of such a type, and nothing stacks on it.
  static bool isAloneDecoType(DecoType type);

  virtual void Clear() { decos_.clear(); }
  virtual void addDeco(CDeco* deco);
  virtual void removeDeco(CDeco* deco);
  virtual CDeco* getHitDeco(engine::Point point, DecoType type) const;
  virtual int getLayerDetph(const CDeco* deco) const;

  CDeco* getDecoByType(DecoType type) const;
  CDeco* getDecoByGoodsType(unsigned goodsType) const;
  CDeco* CPageGacha(unsigned sid) const;  // the decoration with that save id
  bool containDeco(const CDeco* deco) const;
  const std::deque<CDeco*>& getDecoList() const { return decos_; }
  int getMaxFloor() const;
  void setColor(engine::Color color);

  Block getPoint() const { return point_; }
  virtual void setPoint(Block point);
  int getBlock() const { return block_; }
  void setBlock(int block) { block_ = block; }

 protected:
  void putOnGround(CDeco* deco);
  void takeOffGround(CDeco* deco);

  std::deque<CDeco*> decos_;
  Block point_;
  int block_ = 0;
};

}  // namespace pell
