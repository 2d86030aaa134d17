// The ground by itself, on a small table of decorations without pictures.
#include <gtest/gtest.h>

#include "core/data/DataSystem.h"
#include "core/util/JsonView.h"
#include "support/TestRuntime.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

using engine::Point;

// These are uids of the rows written below. Table and Vase share type 10; only Table has an ondeco
// offset and can lift what stands on it.
constexpr unsigned PlainFloor = 10001, Carpet = 2, Door = 5, Table = 10, Vase = 11;
constexpr unsigned Tree = 14, Hedge = 15, Bush = 200;
constexpr Direction Front = Direction::FrontLeft;

class Ground : public testing::Test {
 protected:
  // The files and the scroll rectangle come before the managers start, and the field is expanded
  // last because its floors and walls are built from the table.
  Ground() {
    runtime.put("decos2.json", R"([
      {"uid": 10001, "type": 1}, {"uid": 2, "type": 1}, {"uid": 20001, "type": 2, "numDir": 2},
      {"uid": 5, "type": 5, "numDir": 2}, {"uid": 130001, "type": 13}, {"uid": 200, "type": 200},
      {"uid": 10, "type": 10, "ondeco": {"x": 0, "y": -30}}, {"uid": 11, "type": 10},
      {"uid": 14, "type": 14, "collision": [1, 1]}, {"uid": 15, "type": 14, "collision": [1, 3]}])");
    runtime.put("outside.json", R"({
      "top": [{"uid": 1, "block": [40, 60, 52, 64]}],
      "bottom": [{"field": [10, 8], "tile": [[12, 3, 200, 0]]}]})");
    DataSystem::getInstance().scrollRect = {500, 700, 1460, 600};
    CEffectMgr::getInstance().initialize();
    decos.Initialize();
    ground.initialize();
    ground.expandField(10, 8);
  }
  ~Ground() override { destroyAllSingletons(); }

  // Gives null where the tile has no piece of that type; the tests use the result unchecked only
  // where one stands.
  CDeco* at(Block block, DecoType type) { return ground.getTileNode(block)->getDecoByType(type); }

  support::TestRuntime runtime;
  CDecoMgr& decos = CDecoMgr::getInstance();
  CGroundMgr& ground = CGroundMgr::getInstance();
};

TEST_F(Ground, AFieldGetsItsFloorItsWallsAndTheGardenOfItsSize) {
  // Row 0 and column 0 of the 10 by 8 field carry walls, which leaves 9 by 7 floors. The corner
  // (0, 0) has neither.
  EXPECT_EQ(ground.getDecoListByUID(PlainFloor).size(), 9u * 7);
  EXPECT_EQ(ground.getDecoListByType(DecoType::Wall).size(), 9u + 7);
  EXPECT_TRUE(ground.getTileNode({0, 0})->getDecoList().empty());
  // The zone runs from (40, 60) up to but not including (52, 64): 12 by 4 blocks.
  EXPECT_EQ(decos.getGroup(DecoType::OutsideFloor).size(), 48u);
  ASSERT_NE(ground.getOutSideBack({12, 3}), nullptr);
  EXPECT_EQ(ground.getOutSideBack({12, 3})->getDecoList().at(0)->getUID(), Bush);

  // The file has a garden only for 10 by 8, so at 11 by 8 the old scenery must go and nothing
  // takes its place.
  ground.expandField(11, 8);
  EXPECT_TRUE(decos.getGroup(DecoType::Scenery).empty());
}

TEST_F(Ground, AFloorMakesWayOnlyForAnotherThatExists) {
  // One is the floor already lying there, the other has no record. Neither may cost the tile its
  // floor.
  for (const unsigned refused : {PlainFloor, 404u}) {
    EXPECT_EQ(ground.buildFloor(refused, {2, 2}), nullptr);
    EXPECT_EQ(at({2, 2}, DecoType::Floor)->getUID(), PlainFloor);
  }
  EXPECT_EQ(ground.build(Carpet, {50, 2}, Front), nullptr);
  EXPECT_NE(ground.build(Carpet, {2, 2}, Front), nullptr);
  EXPECT_EQ(ground.getTileNode({2, 2})->getDecoList().size(), 1u);
}

TEST_F(Ground, ADoorHidesItsTwoBlocksOfWallWhileItStands) {
  // A door at y 0 covers two blocks along x, and one at x 0 two along y. The third block shows
  // that no more wall is hidden.
  for (const auto& [first, step] : {std::pair(Block{4, 0}, Block{1, 0}), {{0, 3}, {0, 1}}}) {
    CDeco* door = ground.build(Door, first, Front);
    EXPECT_FALSE(at(first, DecoType::Wall)->visible());
    EXPECT_FALSE(at(first + step, DecoType::Wall)->visible());
    EXPECT_TRUE(at(first + step + step, DecoType::Wall)->visible());
    ground.deleteDoor(door);
    EXPECT_TRUE(at(first + step, DecoType::Wall)->visible());
  }
}

TEST_F(Ground, WhatStandsOnATableIsLiftedAndComesDownWithoutIt) {
  CDeco* table = ground.build(Table, {3, 1}, Front);
  CDeco* vase = ground.build(Vase, {3, 1}, Front);
  // The tile lies at (88, -88) and the table lifts the vase by 30. The vase is also drawn one step
  // in front of the table.
  EXPECT_EQ(vase->position(), (Point{88, -58}));
  EXPECT_EQ(table->z(), 150106);
  EXPECT_EQ(vase->z(), 150107);

  ground.deleteDeco(table);
  EXPECT_EQ(vase->position(), (Point{88, -88}));
  EXPECT_EQ(vase->getFloor(), 0);
}

TEST_F(Ground, OutsideObjectsStandInZonesAndAreDrawnFromTheBack) {
  // Block (10, 10) is in no zone of outside.json, so the tree is refused there.
  EXPECT_EQ(ground.build(Tree, {10, 10}, Front), nullptr);
  CDeco* near = ground.build(Tree, {50, 62}, Front);
  CDeco* right = ground.build(Hedge, {43, 60}, Front);
  CDeco* left = ground.build(Hedge, {42, 61}, Front);
  ground.sortOutSideDeco();
  // Outside blocks are counted from 52: (50, 62) becomes (-2, 10).
  EXPECT_EQ(near->getBlockPoint(), (Block{-2, 10}));
  EXPECT_EQ(ground.getOutSideSortList(), (std::vector{left, right, near}));
  // The first place in the sorted list has z 40000 and each further one 2 more, so the third has
  // 40004.
  EXPECT_EQ(near->z(), 40004);

  const auto& street = CCollisionOutSide::getInstance();
  EXPECT_GE(street.getReferenceID({19, -2}), 0);
  EXPECT_EQ(street.getReferenceID({20, -2}), -1);
}

TEST_F(Ground, TakingAnyPieceAwayPutsAnUnsortedOutsideObjectInItsPlace) {
  CDeco* tree = ground.build(Tree, {50, 62}, Front);
  // Without this check the test could pass on a tree that had its place from the start.
  ASSERT_NE(tree->z(), 40000);
  ground.deleteDeco(ground.build(Vase, {3, 3}, Front));
  EXPECT_EQ(tree->z(), 40000);
}

TEST_F(Ground, TheCameraStaysWithinItsRectangleAndCentresAnyField) {
  // Far requests stop at the limits, which differ by direction: 500 to either side, but 600 one
  // way and 60 the other vertically.
  ground.setCamera({9000, 9000}, false);
  EXPECT_EQ(ground.position(), (Point{500, 600}));
  ground.setCamera({-9000, -9000}, false);
  EXPECT_EQ(ground.position(), (Point{-500, -60}));

  ground.setCenter();
  EXPECT_EQ(ground.BlockToScreen({5, 4}), (Point{0, 0}));

  runtime.scene().add(ground.shared());
  ground.setCamera({0, 150}, true, 1);
  runtime.run(0.5);
  // This comes halfway through a glide of one second. A glide still running would carry the ground
  // on to (0, 150).
  ground.setCamera({20, 30}, false);
  runtime.run(1);
  EXPECT_EQ(ground.position(), (Point{20, 30})) << "a drag ends the glide";
}

TEST_F(Ground, ALayoutFileIsBuiltRoomFirstAndSavedBack) {
  // A row starts with sid, uid and block. The vase comes before its table and the carpet last, so
  // building in file order would leave the vase on the floor. Uid 404 has no record, and its row
  // is skipped.
  runtime.put("plan.json", R"({"size": [10, 8], "decos": [
    [8, 11, 2, 2, 0, 2], [7, 10, 2, 2, 0, 1], [6, 404, 3, 3, 0, 0], [0, 2, 2, 2, 0, 9]]})");
  ASSERT_TRUE(ground.loadStore("plan.json"));
  EXPECT_EQ(decos.getDecoBySID(8)->getFloor(), 1);
  EXPECT_EQ(decos.getDecoBySID(6), nullptr);

  ASSERT_TRUE(ground.saveStore("dump"));
  const JsonFile dump("dump.json");
  std::vector<unsigned> onTile;
  for (const JsonView row : dump.root()["decos"]) {
    // Saved rows start with the uid, not the sid. Floor, table and load come in the order in which
    // they can be built again.
    if (row[2].asInt() == 2 && row[3].asInt() == 2) onTile.push_back(row[0].asUInt());
  }
  EXPECT_EQ(onTile, (std::vector{Carpet, Table, Vase}));
}

}  // namespace
}  // namespace pell
