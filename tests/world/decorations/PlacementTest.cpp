// Making and freeing decorations, where each kind may stand, and what follows from where it does.
#include "core/util/JsonView.h"
#include "world/decorations/DecoFixture.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/decorations/kinds/CDecoGoodsStand.h"
#include "world/decorations/kinds/CDecoSeating.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/outside/COutSideTile.h"

namespace pell {
namespace {

using DecoPlacement = DecoFixture;

TEST_F(DecoPlacement, ThePartsOfARecordShareOneRunOfIds) {
  runtime.put("record.json", R"({"collision": [1e9, 1], "sprite": {"structure": [
    {"type": "layer"}, {"type": "char"}, {"type": "smoke"}, {"type": "shelf", "x": 7},
    {"type": "layer", "flip": false}]}})");
  const JsonFile file("record.json");
  const DataDeco record(file.root());
  // The ids run layer 0, char 1, shelf 2, layer 3. The smoke part takes none, so the size is 4 for
  // five entries.
  EXPECT_EQ(record.getStructureSize(), 4);
  EXPECT_TRUE(record.getLayerBy(0)->flip);
  EXPECT_EQ(record.charId, 1);
  // An id that belongs to another type of part gives null, here the char's.
  EXPECT_EQ(record.getLayerBy(1), nullptr);
  EXPECT_EQ(record.getShelfBy(2)->x, 7);
  EXPECT_FALSE(record.getLayerBy(3)->flip);
  // The oversized width of 1e9 is cut down to the side of the grid.
  EXPECT_EQ(record.width, StoreGrid::Side);
}

TEST_F(DecoPlacement, TheFirstRecordOfAUidChoosesTheKind) {
  EXPECT_NE(dynamic_cast<CDecoGoodsStand*>(decos.Create(Stand, FrontLeft)), nullptr);
  EXPECT_NE(dynamic_cast<CDecoMaking*>(decos.Create(Making, FrontLeft)), nullptr);
  // The cook station is asked for facing BackLeft but comes out facing FrontLeft.
  EXPECT_TRUE(decos.Create(Cook, BackLeft)->isDireciton(FrontLeft));
  const int made = decos.getNumDecos();
  // A uid that can't be made gives null and must not add to the count of decorations.
  EXPECT_EQ(decos.Create(Reserved, FrontLeft), nullptr);
  EXPECT_EQ(decos.Create(999, FrontLeft), nullptr);
  EXPECT_EQ(decos.getNumDecos(), made);
}

TEST_F(DecoPlacement, AFreedDecorationIsOutOfTheStoreAtOnceAndDeletedWithTheStep) {
  CDeco& first = build(Crate, {3, 3});
  CDeco& second = build(Crate, {4, 4});
  for (CDeco* deco : {&first, &second}) {
    deco->setSID(7);
    // Both crates register under the same id and the second comes last, so freeing it must bring
    // the lookup back to the first.
    decos.setSID(7, deco);
  }
  // A weak pointer watches the crate without keeping it alive.
  const std::weak_ptr<CDeco> freed = second.shared<CDeco>();
  ground.deleteDeco(&second);
  decos.UpdateState();
  EXPECT_EQ(decos.getGroup(DecoType::Furniture), std::vector{&first});
  EXPECT_EQ(decos.getDecoBySID(7), &first);
  EXPECT_FALSE(CCollisionInfo::getInstance().isCollision({4, 4}));
  // The object itself outlives its removal until the steps below have run.
  EXPECT_FALSE(freed.expired());
  step();
  runtime.step();
  EXPECT_TRUE(freed.expired());

  ground.deleteDeco(&first);
  EXPECT_EQ(decos.getDecoBySID(7), nullptr);
}

TEST_F(DecoPlacement, EachKindHasItsOwnPlaces) {
  build(Door, {0, 4});
  build(Poster, {3, 0});
  build(Mat, {5, 5}, BackRight);
  build(Table, {7, 7});
  crates({{3, 3}, {7, 1}});
  // Nothing is built between the cases, so each is judged against the same store. The turned mat
  // lies on (5, 5) and (5, 6), and the door fills (0, 4) and (0, 5).
  const struct {
    Uid uid;
    Block block;
    bool allowed;
    const char* why;
  } cases[] = {
      {Crate, {9, 9}, true, "the last floor block"},
      {Crate, {10, 9}, false, "beyond the field"},
      {Crate, {0, 2}, false, "in the wall"},
      {Crate, {3, 3}, false, "taken"},
      {Crate, {7, 7}, true, "on a table"},
      {Crate, {5, 5}, true, "on a mat"},
      {Crate, {1, 4}, false, "inside the door"},
      {Crate, {1, 5}, false, "inside the door's other half"},
      {Floor, {2, 2}, false, "the same floor again"},
      {Wall, {0, 0}, false, "the corner"},
      {Poster, {2, 0}, true, "a free wall"},
      {Poster, {3, 0}, false, "over another"},
      {Poster, {0, 5}, false, "over the door"},
      {Moulding, {0, 5}, true, "above the door"},
      {Sign, {4, 4}, false, "off the wall"},
      {Door, {0, 7}, true, "a free stretch"},
      {Door, {0, 9}, false, "half beyond the wall"},
      {Door, {2, 0}, false, "its second half on a poster"},
      {Door, {6, 0}, false, "a crate inside"},
      {Mat, {4, 6}, false, "over the turned mat"},
      {Mat, {6, 5}, true, "beside it"},
      {Mat, {9, 2}, false, "half beyond the field"},
      {Hedge, {-3, -2}, true, "on the street"},
      {Hedge, {-1, 0}, false, "half in the store"},
  };
  for (const auto& [uid, block, allowed, why] : cases) {
    // Each candidate is made facing FrontLeft, but a door still runs along its wall: at (0, 9) its
    // other half would be (0, 10), while at (2, 0) it is (3, 0).
    EXPECT_EQ(decos.Create(uid, FrontLeft, false)->canBuild(block), allowed) << why;
  }
}

TEST_F(DecoPlacement, TurnedFootprintsAndTheClerksSpotBlockTheWayButMatsDoNot) {
  build(Stand, {1, 1}, FrontRight);
  build(Counter, {5, 5}, BackRight);
  build(Mat, {2, 7});
  decos.UpdateState();
  std::vector<Block> blocked;
  for (int y = 1; y < 10; ++y) {
    for (int x = 1; x < 10; ++x) {
      if (CCollisionInfo::getInstance().isCollision({x, y})) blocked.push_back({x, y});
    }
  }
  // The turned stand covers (1, 1) and (1, 2), the counter (5, 5) and (6, 5), and the clerk's spot
  // is (5, 4). The scan goes row by row, which gives this order.
  EXPECT_EQ(blocked, (std::vector<Block>{{1, 1}, {1, 2}, {5, 4}, {5, 5}, {6, 5}}));
}

TEST_F(DecoPlacement, ADoorReachesWhatCanBeWalkedToFromEitherOfItsBlocks) {
  auto& left = build<CDecoDoor>(Door, {0, 1});
  // The door was built with the default direction and turned itself to suit the wall it stands in.
  EXPECT_TRUE(left.isDireciton(FrontRight));
  // The only door must stay; a second one makes it removable.
  EXPECT_FALSE(left.canDelete());
  auto& right = build<CDecoDoor>(Door, {6, 0});
  EXPECT_TRUE(left.canDelete());
  // The crates block (1, 1), just inside the door's first half, and fence in (1, 2) and (2, 2),
  // which remain reachable through the other half.
  crates({{1, 1}, {2, 1}, {3, 2}, {2, 3}, {1, 3}});
  decos.UpdateState();
  EXPECT_EQ(left.getRegion(), (std::vector<Block>{{1, 2}, {2, 2}}));
  EXPECT_EQ(decos.getDoorInWay({9, 9}), &right);
  EXPECT_EQ(decos.getDoorInWay({2, 1}), nullptr);
  // A block outside the field must be refused before it is turned into an index. Numbered row by
  // row on a side of 50, (-41, 10) would give -41 + 500 = 459, the same as (9, 9).
  EXPECT_EQ(decos.getDoorInWay({-41, 10}), nullptr);

  CGameShare::getInstance().fieldWidth = CGameShare::getInstance().fieldHeight = StoreGrid::Side;
  decos.UpdateState();
  // Rows and columns 1 to 49 are floor. Five blocks hold crates and two are fenced in behind the
  // left door, which makes the 7.
  EXPECT_EQ(right.getRegion().size(), 49u * 49 - 7);
}

TEST_F(DecoPlacement, ATableTakesTheFirstTwoReachableChairsThatFaceIt) {
  build(Door, {0, 1});
  auto& table = build<CDecoEatTable>(Table, {5, 5});
  crates({{4, 4}, {6, 4}, {5, 3}});
  const auto chair = [this](Block block, Direction direction) {
    return &build<CDecoChair>(Chair, block, direction);
  };
  // The first chair is walled in by crates, the third faces no table, and the fifth comes after
  // the two seats are filled.
  const std::vector chairs{chair({5, 4}, FrontLeft), chair({4, 5}, FrontRight),
                           chair({8, 8}, BackLeft), chair({6, 5}, BackLeft),
                           chair({5, 6}, BackRight)};
  decos.UpdateState();
  // A second update must neither seat more chairs nor lose the ones already matched.
  decos.UpdateState();
  std::vector<bool> seated;
  for (const CDecoChair* each : chairs) seated.push_back(each->getTable() == &table);
  EXPECT_EQ(seated, (std::vector{false, true, false, true, false}));
}

TEST_F(DecoPlacement, AnOutsideObjectClaimsTheTilesUnderItAsItTurnsAndLeaves) {
  CDeco* hedge = ground.buildOutSideObject(Hedge, {-5, -5}, FrontLeft);
  // The owner is looked up anew at each call, so the checks follow the tiles as they change hands.
  const auto owner = [this](Block block) { return ground.getOutSideTile(block)->getOwner(); };
  EXPECT_EQ(owner({-4, -5}), hedge);
  EXPECT_FALSE(decos.Create(Hedge, FrontLeft)->canBuild({-4, -5}));

  // Lying along x the hedge holds (-5, -5) and (-4, -5); turned, it holds (-5, -5) and (-5, -4).
  // The tile it leaves must be given up.
  hedge->setRotation(FrontRight);
  decos.UpdateState();
  EXPECT_EQ(owner({-4, -5}), nullptr);
  EXPECT_EQ(owner({-5, -4}), hedge);
  EXPECT_TRUE(CCollisionOutSide::getInstance().isCollision({-5, -4}));

  ground.deleteDeco(hedge);
  // The tiles are released by the deletion itself, with no update in between.
  EXPECT_EQ(owner({-5, -4}), nullptr);
}

}  // namespace
}  // namespace pell
