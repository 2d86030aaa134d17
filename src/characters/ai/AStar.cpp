/*
 * Runs an A* search over a fixed array of nodes, one expansion per call. Set wipes the last search
 * and queues the start; each stepByFind closes the best open node and offers its neighbours a
 * route through it. Once the goal is taken, the parent links become the path that popResultPoint
 * uses up. The outside variant replaces only the block lookups and the handling of a missing goal.
 */
#include "characters/ai/AStar.h"

#include <algorithm>

#include "core/CGameShare.h"
#include "core/util/Lookup.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {
namespace {

// The order decides between paths of equal length.
constexpr Block Neighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

Block currentField() {
  const auto& share = CGameShare::getInstance();
  return {std::clamp(share.fieldWidth, 0, StoreGrid::Side),
          std::clamp(share.fieldHeight, 0, StoreGrid::Side)};
}

}  // namespace

AStar::AStar() : field_(currentField()), nodes_(static_cast<size_t>(field_.x * field_.y)) {}

int AStar::indexOf(Block block) const {
  const bool inField = block.x >= 0 && block.y >= 0 && block.x < field_.x && block.y < field_.y;
  // Row by row: in a field 10 wide, block (3, 2) has index 23.
  return inField ? block.x + block.y * field_.x : -1;
}

bool AStar::isCollision(Block block) const {
  return CCollisionInfo::getInstance().isCollision(block);
}

AStarNode* AStar::getNode(Block block) {
  AStarNode* node = findEntry(nodes_, indexOf(block));
  // Clear resets the stored block, so each lookup writes it again; the path is read from it.
  if (node) node->block = block;
  return node;
}

void AStar::Clear() {
  std::ranges::fill(nodes_, AStarNode{});
  open_.clear();
  path_.clear();
  goal_ = nullptr;
}

void AStar::Set(Block start, Block goal) {
  Clear();
  goal_ = getNode(goal);
  if (AStarNode* first = getNode(start)) pushOpen(*first);
}

// Behind every entry that is no worse, so that equal ones are taken in order of arrival.
void AStar::pushOpen(AStarNode& node) {
  // Between entries with (f, g) of (5, 1) and (5, 3), a new (5, 2) goes in the middle.
  const auto worse = std::ranges::find_if(open_, [&node](const AStarNode* entry) {
    return entry->f > node.f || (entry->f == node.f && entry->g > node.g);
  });
  open_.insert(worse, &node);
}

AStarNode& AStar::popOpen() {
  AStarNode& best = *open_.front();
  open_.pop_front();
  return best;
}

bool AStar::stepByFind() {
  if (open_.empty()) return false;
  AStarNode& node = popOpen();
  node.closed = true;

  if (&node == goal_) {
    // The start has no parent and is left out, so a search that starts on its goal succeeds with
    // an empty path.
    if (path_.empty())
      for (const AStarNode* at = goal_; at->parent; at = at->parent) path_.push_front(at->block);
    return true;
  }
  // Without a goal nothing is queued, and the search runs dry after the start.
  if (goal_)
    for (Block offset : Neighbours) reach(node.block + offset, node);
  return false;
}

void AStar::reach(Block block, const AStarNode& from) {
  AStarNode* node = getNode(block);
  if (!node || node->closed || isCollision(block)) return;

  const int g = from.g + 1;
  if (node->parent && node->g <= g) return;
  const Block left = goal_->block - block;
  node->parent = &from;
  node->g = g;
  // Steps cost 1 and are never diagonal, so this estimate can't exceed the real distance. From (0,
  // 0) to (3, 2), the neighbour (1, 0) gets g 1 and f 1 + 2 + 2 = 5.
  node->f = g + std::abs(left.x) + std::abs(left.y);
  pushOpen(*node);
}

std::optional<Block> AStar::popResultPoint() {
  if (path_.empty()) return std::nullopt;
  const Block next = path_.front();
  path_.pop_front();
  return next;
}

AStarByOutSide::AStarByOutSide()
    : AStar(static_cast<size_t>(CCollisionOutSide::getInstance().getUseCount())) {}

int AStarByOutSide::indexOf(Block block) const {
  return CCollisionOutSide::getInstance().getReferenceID(block);
}

bool AStarByOutSide::isCollision(Block block) const {
  return CCollisionOutSide::getInstance().isCollision(block);
}

void AStarByOutSide::Set(Block start, Block goal) {
  AStar::Set(start, goal);
  // Drops the queued start, so that isWay is false too.
  if (!hasGoal()) Clear();
}

bool AStarByOutSide::stepByFind() { return !hasGoal() || AStar::stepByFind(); }

}  // namespace pell
