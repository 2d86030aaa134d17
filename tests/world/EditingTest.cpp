/*
 * Tests how pieces are moved and selected and how the ground scrolls while editing, in the
 * furnished store of DecoFixture. Pieces are built first, then moved by handing CTouchEdit a world
 * point or touched through the selecting handlers. The outcome is read from the pieces, their
 * outlines and the tiles.
 */
#include "world/decorations/DecoFixture.h"
#include "world/editing/CModeEdit.h"
#include "world/editing/CTouchEdit.h"

namespace pell {
namespace {

using engine::Point;

class Editing : public DecoFixture {
 protected:
  void drag(CDeco& deco, Block block) { hand.moveDeco(blockToWorld(block), &deco); }
  bool wallShows(Block block) {
    return ground.getTileNode(block)->getDecoByType(DecoType::Wall)->visible();
  }

  CTouchEdit hand;
};

TEST_F(Editing, ATableTakesItsLoadAlongAndShowsWhetherItFits) {
  CDeco& table = build(Table, {3, 3});
  CDeco& crate = build(Crate, {3, 3});
  build(Chair, {7, 7});

  drag(table, {5, 4});
  EXPECT_EQ(crate.getBlockPoint(), (Block{5, 4}));
  // The table's ondeco has y -30, which lifts its load by 30: the table's data counts y downwards
  // and the world upwards.
  EXPECT_EQ(crate.position(), table.position() + (Point{0, 30}));
  // The old tile has to let go of the crate too, or the crate would be listed on two tiles.
  EXPECT_FALSE(ground.getTileNode({3, 3})->containDeco(&crate));
  EXPECT_TRUE(table.isOutline(1));

  drag(table, {20, 4});  // off the floor
  EXPECT_EQ(table.getBlockPoint(), (Block{5, 4}));

  drag(crate, {6, 4});
  EXPECT_EQ(table.getBlockPoint(), (Block{5, 4}));
  EXPECT_EQ(crate.getFloor(), 0);

  // The chair stands on (7, 7), so the outline changes from 1 to 2.
  drag(table, {7, 7});
  EXPECT_TRUE(table.isOutline(2));
}

TEST_F(Editing, ADoorGivesItsWallsBackAndTakesTheNewOnes) {
  CDeco& door = build(Door, {2, 0});
  CDeco* wall = ground.getTileNode({6, 0})->getDecoByType(DecoType::Wall);
  const Point onWall = wall->position() + wall->getDrawRect().middle();
  ASSERT_EQ(ground.getHitDeco(onWall, DecoType::Wall), wall);

  // The finger is 200 above the middle of the wall piece, and the door still lands on that piece's
  // block.
  hand.moveDeco(onWall + Point{0, 200}, &door);
  EXPECT_EQ(door.getBlockPoint(), (Block{6, 0}));
  EXPECT_TRUE(wallShows({2, 0}) && wallShows({3, 0}));
  EXPECT_FALSE(wallShows({6, 0}) || wallShows({7, 0}));
}

TEST_F(Editing, OnlyTheTutorialsSelectionOutlastsTheTouch) {
  CDeco& table = build(Table, {3, 3});
  const TouchSet finger{ground.pointToScene(table.position() + table.getDrawRect().middle())};
  CTouchVisit visit;
  CTouchSwapDeco swap;
  CTouchTutorial tutorial;
  // Lifting the finger clears the first two handlers; the tutorial's selection goes only when the
  // touch is cancelled.
  for (CTouchSelect* handler : std::initializer_list<CTouchSelect*>{&visit, &swap, &tutorial}) {
    handler->onTouchesBegan(finger);
    EXPECT_EQ(handler->selected(), &table);
    handler->onTouchesEnded(finger);
    EXPECT_EQ(handler->selected(), handler == &tutorial ? &table : nullptr);
    handler->onTouchesCancelled(finger);
    EXPECT_FALSE(handler->selected());
  }
}

TEST_F(Editing, TheGroundScrollsAwayFromTheEdgeThatTheFingerNears) {
  EXPECT_EQ(CModeEdit::edgeScroll({360, 640}), Point{});
  // The corner gives the full 20 on each axis, and a point only part of the way to the opposite
  // corner gives 10. Lengths are compared because the results are floats.
  EXPECT_LT((CModeEdit::edgeScroll({0, 1280}) - Point{20, -20}).length(), 0.01);
  EXPECT_LT((CModeEdit::edgeScroll({612, 192}) - Point{-10, 10}).length(), 0.01);
}

}  // namespace
}  // namespace pell
