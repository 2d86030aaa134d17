// Which blocks of the store nobody can walk on. The walls' row and column, and everything beyond
// the field, always collide.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "world/Grid.h"

namespace pell {

class CCollisionInfo : public Singleton<CCollisionInfo> {
 public:
  void setCollision(Block block, bool blocked);  // ignored beyond the field
  bool isCollision(Block block) const;
  void Clear() { blocked_.reset(); }

  std::vector<Block> getEmptyPoints() const;  // column by column
  std::string drawDebug() const;              // a line of ones and zeros for each row

 private:
  std::bitset<StoreGrid::Blocks> blocked_;
};

}  // namespace pell
