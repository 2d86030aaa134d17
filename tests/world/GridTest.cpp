/*
 * Checks the arithmetic between blocks and world points, and then the collision grids of the field
 * and of the street outside it. Each grid is first told its extent, through the field size or
 * setUse, then given obstacles and asked about single blocks.
 */
#include "world/Grid.h"

#include <gtest/gtest.h>

#include "core/CGameShare.h"
#include "support/TestRuntime.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {
namespace {

TEST(Grid, EveryPointOfATileLeadsBackToItsBlock) {
  EXPECT_EQ(blockToWorld(Block{3, 1}), (engine::Point{88, -88}));
  // The middle of a tile and points to each side of it must give the same block, also where a
  // block number is negative.
  for (const Block block : {Block{0, 0}, {3, 1}, {13, 13}, {-4, 9}}) {
    for (const engine::Point inside : {engine::Point{0, 0}, {40, 0}, {-40, 0}, {0, 20}, {0, -20}}) {
      EXPECT_EQ(worldToBlock(blockToWorld(block) + inside), block);
    }
  }
}

class Collision : public testing::Test {
 protected:
  ~Collision() override { destroyAllSingletons(); }

  support::TestRuntime runtime;
};

TEST_F(Collision, WallsAndEverythingBeyondTheFieldBlock) {
  CGameShare::getInstance().fieldWidth = 10;
  CGameShare::getInstance().fieldHeight = 8;
  CCollisionInfo grid;
  // Row 0 and column 0 are walls, 10 and 8 are the first numbers past the field, and -1 lies
  // before it.
  for (const Block block : {Block{0, 5}, {5, 0}, {10, 1}, {3, 8}, {-1, 2}}) {
    EXPECT_TRUE(grid.isCollision(block));
  }
  EXPECT_FALSE(grid.isCollision({9, 7}));

  grid.setCollision({9, 7}, true);
  // With 50 blocks to a row, 52 + 3 * 50 and 2 + 4 * 50 are both 202. Unless the range is checked
  // first, this would block (2, 4) and leave one empty point fewer below.
  grid.setCollision({52, 3}, true);  // its index is that of (2, 4)
  EXPECT_TRUE(grid.isCollision({9, 7}));
  EXPECT_EQ(grid.getEmptyPoints().size(), 9u * 7 - 1);
}

TEST_F(Collision, TheStreetIsFloodedFromTheSidewalkCornerUpToWhatBlocksIt) {
  CCollisionOutSide street;
  for (int index = 0; index < OutsideGrid::Blocks; ++index) street.setUse(index);
  street.setUse(0);
  EXPECT_EQ(street.getReferenceID({-52, -52}), 0);
  EXPECT_EQ(street.getReferenceID({50, 0}), -1);

  // A full column at x 40 cuts the street in two, so the flood reaches 39 but not 41.
  for (int y = -52; y < 50; ++y) street.setCollision({40, y}, true);
  street.findWayBlock();
  EXPECT_TRUE(street.isWayPoint({39, 49}));
  EXPECT_FALSE(street.isWayPoint({41, 0}));

  // Clear takes the obstacles away but leaves the blocks in use, so the next flood covers them
  // all.
  street.Clear();
  street.findWayBlock();
  EXPECT_EQ(std::ssize(street.getWayBlocks()), OutsideGrid::Blocks);
}

}  // namespace
}  // namespace pell
