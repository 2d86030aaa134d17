// The path of a waiting line. It runs straight from its head until something is in the way, then
// turns to the side that leaves more room, and so on.
#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "world/Grid.h"

namespace pell {

// One block of a path, owning the rest of it.
class CLinerNode {
 public:
  // What the nodes of one search share.
  struct Search {
    std::bitset<StoreGrid::Blocks> taken;  // the blocks from the head to the node at hand
    // Comparing both sides at every turn grows exponentially with the floor. Once this many nodes
    // have been tried, a turn takes the first side that is open.
    int nodesLeft = 50'000;
  };

  void Setting(Block block, Direction direction);
  Block block() const { return block_; }
  const CLinerNode* child() const { return child_.get(); }

  // Grows the path below this root, beginning with a copy of it. False when the root is blocked.
  bool Start();
  void Expension(Search& search);
  bool checkExpension(Direction direction, const Search& search) const;
  std::unique_ptr<CLinerNode> allocChild(Direction direction) const;
  static bool isCrashCollision(Block block);
  static bool isCrashNode(Block block, const CLinerNode* node);
  int getCount(int counted = 0) const;
  void Clear() { child_.reset(); }

 private:
  std::unique_ptr<CLinerNode> branch(Direction direction, Search& search) const;

  Block block_;
  Direction direction_ = Direction::FrontLeft;
  const CLinerNode* parent_ = nullptr;
  std::unique_ptr<CLinerNode> child_;
};

class CLinerMaker {
 public:
  // Answers the length, which is 0 when the head is blocked.
  int make(Block head, Direction facing);
  int length() const { return static_cast<int>(path_.size()); }
  std::optional<Block> getPos(int index) const;
  const CLinerNode* getNode(int index) const;
  void Clear();

 private:
  CLinerNode root_;
  std::vector<const CLinerNode*> path_;
};

}  // namespace pell
