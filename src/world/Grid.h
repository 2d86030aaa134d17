// The isometric grid that everything in the world stands on: blocks, the four directions, world
// points, and the ladder of depths that orders what is drawn on the ground.
//
// A block's x runs down to the right of the screen and its y down to the left, so (0, 0) is the
// store's far corner. Row 0 and column 0 carry the walls; the street lies at negative blocks.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>

#include "engine/base/Geometry.h"

namespace pell {

// A cell of the grid, or an offset between two cells.
struct Block {
  int x = 0;
  int y = 0;

  constexpr Block operator+(Block other) const { return {x + other.x, y + other.y}; }
  constexpr Block operator-(Block other) const { return {x - other.x, y - other.y}; }
  auto operator<=>(const Block&) const = default;
};

// Named after where a thing faces on the screen. Tables hold the numbers.
enum class Direction {
  FrontLeft = 0,   // along +y: the front view
  FrontRight = 1,  // along +x: the front view, mirrored
  BackRight = 2,   // along -y: the back view, mirrored
  BackLeft = 3,    // along -x: the back view
};

inline constexpr std::array<Direction, 4> AllDirections{Direction::FrontLeft, Direction::FrontRight,
                                                        Direction::BackRight, Direction::BackLeft};

constexpr Direction turned(Direction direction, int quarters) {
  return static_cast<Direction>(((static_cast<int>(direction) + quarters) % 4 + 4) % 4);
}
constexpr bool showsFront(Direction direction) {
  return direction == Direction::FrontLeft || direction == Direction::FrontRight;
}
constexpr bool isMirrored(Direction direction) {
  return direction == Direction::FrontRight || direction == Direction::BackRight;
}
// Whether a footprint's width and height change places.
constexpr bool swapsSides(Direction direction) {
  return direction == Direction::FrontRight || direction == Direction::BackLeft;
}

// An offset written for a piece that faces front left, as it lies once the piece is turned.
constexpr Block turned(Block offset, Direction direction) {
  switch (direction) {
    case Direction::FrontRight:
      return {offset.y, -offset.x};
    case Direction::BackRight:
      return {-offset.x, -offset.y};
    case Direction::BackLeft:
      return {-offset.y, offset.x};
    default:
      return offset;
  }
}
constexpr Block neighbour(Block block, Direction direction) {
  return block + turned(Block{0, 1}, direction);
}

// The store's grid: blocks 0 to 49 on both axes, of which a theme's field uses a corner.
namespace StoreGrid {
constexpr int Side = 50;
constexpr int Blocks = Side * Side;
constexpr bool contains(Block b) { return b.x >= 0 && b.y >= 0 && b.x < Side && b.y < Side; }
constexpr int indexOf(Block b) { return b.x + Side * b.y; }
constexpr Block blockAt(int index) { return {index % Side, index / Side}; }
}  // namespace StoreGrid

// The outside grid: blocks -52 to 49 on both axes. Tables count them from 0.
namespace OutsideGrid {
constexpr int Margin = 52;
constexpr int Side = Margin + StoreGrid::Side;
constexpr int Blocks = Side * Side;
constexpr bool contains(Block b) {
  return b.x >= -Margin && b.y >= -Margin && b.x < Side - Margin && b.y < Side - Margin;
}
constexpr int indexOf(Block b) { return b.x + Margin + Side * (b.y + Margin); }
constexpr Block blockAt(int index) { return {index % Side - Margin, index / Side - Margin}; }
constexpr Block fromTable(int x, int y) { return {x - Margin, y - Margin}; }
}  // namespace OutsideGrid

// A tile is a diamond centred on its block's world point.
constexpr float TileHalfWidth = 44;
constexpr float TileHalfHeight = 22;
// The street lies this much lower than the store's floor.
constexpr float OutsideDrop = 11;

inline engine::Point blockToWorld(float x, float y) {
  return {std::floor((x - y) * TileHalfWidth), -std::floor((x + y) * TileHalfHeight)};
}
inline engine::Point blockToWorld(Block block) {
  return blockToWorld(static_cast<float>(block.x), static_cast<float>(block.y));
}
inline Block worldToBlock(engine::Point world) {
  const auto whole = [](float length) {
    return static_cast<int>(std::floor(length / TileHalfWidth));
  };
  return {whole((world.x + 1) / 2 + TileHalfHeight - world.y),
          whole(TileHalfHeight - world.y - (world.x - 1) / 2)};
}

// The z orders on the ground node, from the back to the front.
namespace Depth {
constexpr int OutsideFloor = 0;  // and the background sprites
constexpr int StripFloor = 20'000;
constexpr int OutsideObject = 40'000;
constexpr int FieldEdge = 99'999;
constexpr int Floor = 100'000;
constexpr int OutsideWalker = 100'000;  // a character that enters, leaves or passes by
constexpr int Wall = 110'000;           // and doors; this and the next three plus the block index
constexpr int Moulding = 120'000;
constexpr int WallDeco = 130'000;
constexpr int Mat = 140'000;
constexpr int Furniture = 150'000;
constexpr int StripObject = 320'000;
constexpr int DraggedCopy = 331'000;

// Each block has two rungs: what stands on the floor, and whatever is on top of that.
constexpr int rung(int blockIndex, int floor) { return 2 * blockIndex + std::min(floor, 1); }
constexpr int ofFurniture(int blockIndex, int floor) { return Furniture + rung(blockIndex, floor); }
constexpr int ofCharacter(int blockIndex) { return ofFurniture(blockIndex, 1); }
}  // namespace Depth

}  // namespace pell
