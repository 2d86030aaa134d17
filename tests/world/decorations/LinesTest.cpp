// Waiting lines, and the counter and the cook station that serve them.
#include <set>

#include "characters/ai/CAiMove.h"
#include "characters/clerks/CCharClerk.h"
#include "world/decorations/DecoFixture.h"
#include "world/decorations/kinds/CDecoCheckOut.h"
#include "world/decorations/kinds/CDecoCook.h"
#include "world/decorations/lines/CDecoLiner.h"
#include "world/ground/CCollisionInfo.h"

namespace pell {
namespace {

// Stands in for a customer: being sent out just sets a flag that a test can read afterwards.
struct Shopper : CChar {
  void gotoOut() override { sentOut = true; }
  // The goal is read from the next planned move. The cast is to a reference, so it throws if the
  // next AI is of another kind.
  Block goal() const { return dynamic_cast<CAiMove&>(*getNextAi()).getEndPoint(); }
  bool sentOut = false;
};

class DecoLines : public DecoFixture {
 protected:
  static constexpr Block Till{5, 6};

  // The members declared below are initialised before this body runs, so the counter already
  // stands when the clerk is attached. UpdateState comes last because the lines are laid out
  // around what stands by then.
  DecoLines() {
    build(Door, {0, 1});
    counter.attachClerk(clerk.get());
    decos.UpdateState();
  }

  // The returned pointer keeps the shopper alive, and a test deletes a customer by resetting it.
  std::shared_ptr<Shopper> queueAt(CDeco& deco) {
    auto shopper = engine::create<Shopper>();
    shopper->setBlockPoint({2, 2});
    EXPECT_TRUE(deco.addLiner(shopper.get()));
    return shopper;
  }
  static std::vector<Block> pathFrom(Block head, Direction facing) {
    CLinerMaker maker;
    std::vector<Block> path;
    for (int i = 0, length = maker.make(head, facing); i < length; ++i) {
      path.push_back(*maker.getPos(i));
    }
    return path;
  }

  CDecoCheckOut& counter = build<CDecoCheckOut>(Counter, {5, 5}, BackRight);
  std::shared_ptr<CCharClerk> clerk = engine::create<CCharClerk>();
};

TEST_F(DecoLines, APathRunsStraightThenTurnsToTheSideWithMoreRoom) {
  // A corridor along row 9, entered at (3, 8).
  crates({{1, 8}, {2, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 9}});
  decos.UpdateState();
  // From (3, 9) the left offers 2 blocks and the right 3 before the crate at (7, 9), so the path
  // turns right.
  EXPECT_EQ(pathFrom({3, 7}, FrontLeft),
            (std::vector<Block>{{3, 7}, {3, 8}, {3, 9}, {4, 9}, {5, 9}, {6, 9}}));

  crates({{6, 9}});
  decos.UpdateState();
  // With (6, 9) taken as well, both sides offer 2 blocks and the lower x wins.
  EXPECT_EQ(pathFrom({3, 7}, FrontLeft).back(), (Block{1, 9})) << "a tie";
  // A head on a taken block gives no path at all.
  EXPECT_TRUE(pathFrom({2, 8}, FrontLeft).empty());
}

TEST_F(DecoLines, TheSearchEndsEvenOnAHugeFloorFullOfPillars) {
  CGameShare::getInstance().fieldWidth = CGameShare::getInstance().fieldHeight = StoreGrid::Side;
  for (int index = 0; index < StoreGrid::Blocks; ++index) {
    const Block block = StoreGrid::blockAt(index);
    // The first straight run is three blocks long: 21 + 3 * 23 = 90 puts a pillar at (21, 23).
    CCollisionInfo::getInstance().setCollision(block, (block.x + 3 * block.y) % 10 == 0);
  }
  const std::vector<Block> path = pathFrom({21, 20}, FrontLeft);
  EXPECT_GT(path.size(), 30u);
  // A set drops duplicates, so equal sizes mean that no block is visited twice.
  EXPECT_EQ(std::set(path.begin(), path.end()).size(), path.size());
}

TEST_F(DecoLines, TheCounterServesOneCustomerASecondWhileTheOthersMoveUp) {
  EXPECT_EQ(clerk->getBlockPoint(), (Block{5, 4}));
  EXPECT_EQ(clerk->getDirection(), FrontLeft);
  const auto first = queueAt(counter), second = queueAt(counter), third = queueAt(counter);
  EXPECT_EQ(first->goal(), Till);
  EXPECT_EQ(third->goal(), (Block{5, 8}));

  int paid = 0;
  counter.checkout(first.get(), [&] { ++paid; });
  // The service takes 30 full steps, and the callback comes with the 31st.
  step(30);
  EXPECT_EQ(paid, 0);
  step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(second->goal(), Till);
  EXPECT_EQ(third->goal(), (Block{5, 7}));

  // Without a clerk the checkout never completes, even in twice the usual time.
  counter.detachClerk(false);
  counter.checkout(second.get(), [&] { ++paid; });
  step(60);
  EXPECT_EQ(paid, 1);
}

TEST_F(DecoLines, ADeletedCustomerLeavesTheLineAndTheServiceAndTheLineMovesOn) {
  auto paying = queueAt(counter), waiting = queueAt(counter);
  const auto last = queueAt(counter);
  counter.checkout(paying.get(), [] { ADD_FAILURE() << "a deleted customer paid"; });

  // The line closes the gap at the next step, while the customer at the till is still being
  // served.
  waiting.reset();
  step();
  EXPECT_EQ(last->goal(), (Block{5, 7}));
  paying.reset();
  step(60);
  EXPECT_EQ(last->goal(), Till);
  EXPECT_EQ(counter.getLinerCount(), 1);
}

TEST_F(DecoLines, ACheckoutThatOutlastsARebuildDropsNobodyFromTheNewLine) {
  const auto paying = queueAt(counter);
  counter.checkout(paying.get(), {});
  decos.UpdateState();
  EXPECT_FALSE(counter.isUsingLiner());
  const auto newcomer = queueAt(counter);
  // Sixty steps outlast the old checkout, whose end must not take the newcomer from the front of
  // the rebuilt line.
  step(60);
  EXPECT_TRUE(counter.isInLiner(newcomer.get()));
}

TEST_F(DecoLines, ACustomerWithoutRoomIsSentOutAndOneWithoutAWayIsRefused) {
  // The line turns in at (5, 7), a dead end.
  crates({{4, 7}, {6, 7}, {5, 8}});
  decos.UpdateState();
  // The line has room at (5, 6) and (5, 7). The third customer is still accepted by addLiner, as
  // queueAt expects, but is sent out and not counted.
  const auto first = queueAt(counter), second = queueAt(counter), third = queueAt(counter);
  EXPECT_FALSE(second->sentOut);
  EXPECT_TRUE(third->sentOut);
  EXPECT_EQ(counter.getLinerCount(), 2);

  // These two crates close the last ways to the till, so addLiner now answers false instead of
  // sending the customer out.
  crates({{4, 6}, {6, 6}});
  decos.UpdateState();
  EXPECT_FALSE(counter.addLiner(first.get()));
  EXPECT_EQ(counter.getLinerTime(first.get()), CDeco::NoLine);
}

TEST_F(DecoLines, TheCookStationFillsItsShortestLineAndServesOnlyThoseStillThere) {
  auto& cook = build<CDecoCook>(Cook, {8, 2});
  decos.UpdateState();
  const auto first = queueAt(cook), beside = queueAt(cook);
  auto behind = queueAt(cook);
  // The second customer opens the line at (9, 2) because the front line already holds one. With
  // one in each, the third goes behind the first.
  EXPECT_EQ(cook.getLiner()->lineOf(beside.get())->getHead(), (Block{9, 2}));
  EXPECT_EQ(behind->goal(), (Block{8, 4}));

  int meals = 0;
  cook.cooking(first.get(), [&] { ++meals; });
  step(4);
  EXPECT_EQ(meals, 1);
  EXPECT_EQ(behind->goal(), cook.getFrontPoint());
  EXPECT_TRUE(cook.isInLiner(beside.get()));

  cook.cooking(behind.get(), [&] { ++meals; });
  // The customer is deleted in mid-cooking, so the meal is dropped and the station must become
  // free again.
  behind.reset();
  step(4);
  EXPECT_EQ(meals, 1);
  EXPECT_FALSE(cook.isCooking());
}

TEST_F(DecoLines, TheLastStaffedCounterStays) {
  EXPECT_FALSE(counter.canDelete());
  CDeco& spare = build(Counter, {2, 7}, BackRight);
  // A second counter doesn't release the first, since the spare one has no clerk.
  EXPECT_FALSE(counter.canDelete());
  EXPECT_TRUE(spare.canDelete());
}

}  // namespace
}  // namespace pell
