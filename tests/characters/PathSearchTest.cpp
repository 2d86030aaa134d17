/*
 * Drives the path finders one expansion at a time and checks both the route and the number of
 * calls it took. A search is started with Set, stepped until it reports success or is exhausted,
 * and then read block by block until nothing is left. The order of expansion is part of what is
 * checked, since it decides which of several equally short routes a character walks.
 */
#include <gmock/gmock.h>

#include "characters/ai/AStar.h"
#include "core/CGameShare.h"
#include "support/SingletonRuntime.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {
namespace {

struct Outcome {
  int expansions = 0;
  std::vector<Block> path;
};

Outcome search(AStar& finder, Block start, Block goal) {
  Outcome outcome;
  finder.Set(start, goal);
  // The call that reaches the goal is counted too. From (1, 1) to (4, 1) that makes 4 expansions
  // for a path of 3 blocks, as the start is not part of the path.
  for (bool found = false; !found && !finder.isExhausted(); ++outcome.expansions)
    found = finder.stepByFind();
  while (const auto block = finder.popResultPoint()) outcome.path.push_back(*block);
  return outcome;
}

TEST(PathSearch, ExpandsOneBlockACallInAFixedOrder) {
  support::SingletonRuntime runtime;
  CGameShare::getInstance().fieldWidth = CGameShare::getInstance().fieldHeight = 5;
  // One blocked tile. The cases go round it, start on it and aim at it: leaving it is allowed,
  // entering it is not.
  CCollisionInfo::getInstance().setCollision({3, 3}, true);

  const struct {
    const char* name;
    Block start, goal;
    int expansions;
    std::vector<Block> path;
  } cases[] = {
      {"straight", {1, 1}, {4, 1}, 4, {{2, 1}, {3, 1}, {4, 1}}},
      {"rows before columns", {1, 1}, {2, 2}, 4, {{1, 2}, {2, 2}}},
      {"the shallower of equals first", {1, 1}, {3, 2}, 6, {{1, 2}, {2, 2}, {3, 2}}},
      {"round furniture by the far side", {2, 3}, {4, 3}, 9, {{2, 2}, {3, 2}, {4, 2}, {4, 3}}},
      {"out of furniture", {3, 3}, {3, 4}, 2, {{3, 4}}},
      {"into furniture", {1, 1}, {3, 3}, 15, {}},
      {"off the field", {1, 1}, {-1, 1}, 1, {}},
  };
  // One finder serves all cases in turn, so Set has to wipe what the previous search left behind,
  // including the failed ones.
  AStar finder;
  for (const auto& expected : cases) {
    const Outcome outcome = search(finder, expected.start, expected.goal);
    EXPECT_EQ(outcome.expansions, expected.expansions) << expected.name;
    EXPECT_EQ(outcome.path, expected.path) << expected.name;
  }
}

TEST(PathSearch, KeepsToTheStreetOutside) {
  support::SingletonRuntime runtime;
  // Opens a corner of three blocks. (-1, -1) would be an equally short way but stays closed, so
  // the route has to bend at (-2, -2).
  for (const Block block : {Block{-2, -1}, {-2, -2}, {-1, -2}})
    CCollisionOutSide::getInstance().setUse(OutsideGrid::indexOf(block));
  AStarByOutSide finder;

  EXPECT_EQ(search(finder, {-2, -1}, {-1, -2}).path, (std::vector<Block>{{-2, -2}, {-1, -2}}));
  finder.Set({-2, -1}, {-9, -9});
  EXPECT_TRUE(finder.stepByFind()) << "a goal off the street counts as reached";
  // Success comes with an empty path here, so a caller can't take true to mean that there is a
  // block to walk to.
  EXPECT_FALSE(finder.popResultPoint());
}

}  // namespace
}  // namespace pell
