// Characters walk in local units along the grid's two axes, 44 to a block.
#pragma once

#include "world/Grid.h"

namespace pell::Local {

constexpr float BlockSide = 44;

constexpr float edgeOf(int block) { return BlockSide * static_cast<float>(block); }
constexpr float centreOf(int block) { return edgeOf(block) + BlockSide / 2; }
constexpr engine::Point centreOf(Block block) { return {centreOf(block.x), centreOf(block.y)}; }

inline Block blockAt(engine::Point local) {
  return {static_cast<int>(std::floor(local.x / BlockSide)),
          static_cast<int>(std::floor(local.y / BlockSide))};
}
constexpr engine::Point toWorld(engine::Point local) {
  return {local.x - local.y, -(local.x + local.y) / 2 + TileHalfHeight};
}
// Each coordinate that lies off the store's grid counts as 0.
constexpr Block onStoreGrid(Block block) {
  const auto onGrid = [](int at) { return at >= 0 && at < StoreGrid::Side ? at : 0; };
  return {onGrid(block.x), onGrid(block.y)};
}

// The way a step faces. One that doesn't follow exactly one axis faces front left.
constexpr Direction facing(engine::Point step) {
  if (step.y == 0 && step.x != 0) return step.x > 0 ? Direction::FrontRight : Direction::BackLeft;
  return step.x == 0 && step.y < 0 ? Direction::BackRight : Direction::FrontLeft;
}
constexpr Direction facing(Block from, Block to) { return facing(centreOf(to) - centreOf(from)); }

constexpr engine::Point unitStep(Direction direction) {
  const Block step = neighbour({}, direction);
  return {static_cast<float>(step.x), static_cast<float>(step.y)};
}

// Whether someone at `point` who walks in that direction is level with `mark`, or past it.
constexpr bool hasReached(engine::Point point, engine::Point mark, Direction direction) {
  const engine::Point step = unitStep(direction);
  return (point.x - mark.x) * step.x + (point.y - mark.y) * step.y >= 0;
}

}  // namespace pell::Local
