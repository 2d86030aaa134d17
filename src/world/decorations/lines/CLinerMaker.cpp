/*
 * Searches the floor for the path of a waiting line. make sets the root and calls Start, whose
 * child repeats the head block; Expension then recurses block by block, and make flattens the
 * chain into path_ for lookup by index. The root owns the chain and path_ only points into it, so
 * both are cleared and rebuilt together.
 */
#include "world/decorations/lines/CLinerMaker.h"

#include "world/ground/CCollisionInfo.h"

namespace pell {
namespace {

std::size_t bitOf(Block block) { return static_cast<std::size_t>(StoreGrid::indexOf(block)); }

}  // namespace

void CLinerNode::Setting(Block block, Direction direction) {
  block_ = block;
  direction_ = direction;
}

bool CLinerNode::Start() {
  if (isCrashCollision(block_)) return false;
  child_ = std::make_unique<CLinerNode>();
  child_->Setting(block_, direction_);
  child_->parent_ = this;
  Search search;
  child_->Expension(search);
  return true;
}

void CLinerNode::Expension(Search& search) {
  search.taken.set(bitOf(block_));
  --search.nodesLeft;
  child_ = branch(direction_, search);
  if (!child_) {
    child_ = branch(turned(direction_, -1), search);
    // Once the budget is spent, the second side is tried only if the first is closed.
    if (!child_ || search.nodesLeft > 0) {
      auto other = branch(turned(direction_, 1), search);
      // With 2 nodes after the first side's child and 4 after the other's, the other wins; on a
      // tie the side turned by -1 stays.
      if (other && (!child_ || other->getCount() > child_->getCount())) child_ = std::move(other);
    }
  }
  // Freed on the way back, so that a sibling branch may cross this block.
  search.taken.reset(bitOf(block_));
}

std::unique_ptr<CLinerNode> CLinerNode::branch(Direction direction, Search& search) const {
  if (!checkExpension(direction, search)) return nullptr;
  auto node = allocChild(direction);
  node->Expension(search);
  return node;
}

bool CLinerNode::checkExpension(Direction direction, const Search& search) const {
  const Block next = neighbour(block_, direction);
  // The collision test must come first: it rules out blocks off the grid, and bitset::test throws
  // on an index out of range.
  return !isCrashCollision(next) && !search.taken.test(bitOf(next));
}

std::unique_ptr<CLinerNode> CLinerNode::allocChild(Direction direction) const {
  auto node = std::make_unique<CLinerNode>();
  node->Setting(neighbour(block_, direction), direction);
  node->parent_ = this;
  return node;
}

bool CLinerNode::isCrashCollision(Block block) {
  return !StoreGrid::contains(block) || CCollisionInfo::getInstance().isCollision(block);
}

bool CLinerNode::isCrashNode(Block block, const CLinerNode* node) {
  while (node && node->block_ != block) node = node->parent_;
  return node != nullptr;
}

int CLinerNode::getCount(int counted) const {
  // The node itself isn't counted, only those after it.
  for (const CLinerNode* node = child(); node; node = node->child()) ++counted;
  return counted;
}

int CLinerMaker::make(Block head, Direction facing) {
  Clear();
  root_.Setting(head, facing);
  if (!root_.Start()) return 0;
  for (const CLinerNode* node = root_.child(); node; node = node->child()) path_.push_back(node);
  return length();
}

std::optional<Block> CLinerMaker::getPos(int index) const {
  const CLinerNode* node = getNode(index);
  return node ? std::optional(node->block()) : std::nullopt;
}

const CLinerNode* CLinerMaker::getNode(int index) const {
  return index >= 0 && index < length() ? path_[static_cast<std::size_t>(index)] : nullptr;
}

void CLinerMaker::Clear() {
  path_.clear();
  root_.Clear();
}

}  // namespace pell
