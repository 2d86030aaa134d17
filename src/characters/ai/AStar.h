// The path search. It expands one block a call, so that a long search is spread over many steps of
// the world while its character stands and looks around.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "world/Grid.h"

namespace pell {

struct AStarNode {
  int f = 0;
  int g = 0;
  Block block;
  const AStarNode* parent = nullptr;
  bool closed = false;
};

// Searches the store's field, as large as it is when the search object is made.
class AStar {
 public:
  AStar();
  virtual ~AStar() = default;
  AStar(const AStar&) = delete;
  AStar& operator=(const AStar&) = delete;

  virtual void Set(Block start, Block goal);
  void SetPoint(Block start, Block goal) { Set(start, goal); }
  void Clear();
  // Whether anything is left to expand.
  bool isWay() const { return !open_.empty(); }
  virtual bool isExhausted() const { return !isWay(); }
  // True when this expansion reached the goal.
  virtual bool stepByFind();
  // The next block of the path found, from the first step to the goal.
  std::optional<Block> popResultPoint();
  AStarNode* getNode(Block block);
  virtual bool isCollision(Block block) const;

 protected:
  explicit AStar(size_t nodeCount) : nodes_(nodeCount) {}
  // Negative for a block without a node.
  virtual int indexOf(Block block) const;
  bool hasGoal() const { return goal_ != nullptr; }

 private:
  void reach(Block block, const AStarNode& from);
  void pushOpen(AStarNode& node);
  AStarNode& popOpen();

  Block field_;
  std::vector<AStarNode> nodes_;
  std::deque<AStarNode*> open_;  // best first
  const AStarNode* goal_ = nullptr;
  std::deque<Block> path_;
};

// Searches the area around the store.
class AStarByOutSide : public AStar {
 public:
  AStarByOutSide();

  void Set(Block start, Block goal) override;
  // A goal outside the area counts as reached at once, by an empty path.
  bool stepByFind() override;
  bool isExhausted() const override { return hasGoal() && !isWay(); }
  bool isCollision(Block block) const override;

 protected:
  int indexOf(Block block) const override;
};

}  // namespace pell
