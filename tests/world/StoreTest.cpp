// The whole game's world, on the baked stores.
#include <gtest/gtest.h>

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "core/CGameShare.h"
#include "drive/WorldAlone.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/base/Misses.h"
#include "support/TestGame.h"
#include "world/CGameMgr.h"
#include "world/StoreBuilder.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {
namespace {

using namespace engine;

// Takes a parameter type only so that StoreOnScreen can derive from it. Tests made with TEST_F
// have no parameter and must not call GetParam; they use the default frame.
class Store : public testing::TestWithParam<Size> {
 protected:
  explicit Store(Size frame = {720, 1280}) : game(setupFor(frame)) { showWorldAlone(game); }

  // Static because it runs in the initialiser of game, before the fixture is complete.
  static support::GameSetup setupFor(Size frame) {
    support::GameSetup setup;
    setup.frame = frame;
    return setup;
  }
  static CGroundMgr& ground() { return CGroundMgr::getInstance(); }
  static int count(CharType type) { return CCharMgr::getInstance().countOfType(type); }

  // Rebuilds the store from the wallet's theme after marking all of that theme's quests as cleared
  // or open. The theme must be set first, since currentThema depends on it. Both changes stay in
  // force for the rest of the test.
  static void buildTheme(unsigned theme, bool complete) {
    wallet().themaUID = theme;
    for (auto& quest : PellDecoMgr::getInstance().currentThema()->quests) quest.cleared = complete;
    rebuildStore();
  }

  // Throws if the store has no stand of this category, so call it only after building a theme that
  // has one.
  static CDeco& standOf(int category) { return *ground().getDecoListByGoodsType(category).at(0); }

  // Of 25 points spread over a piece, those where a tap finds it or another of its kind.
  static std::vector<Point> openSpotsOf(const CDeco& deco) {
    const Rect drawn = deco.getDrawRect();
    std::vector<Point> spots;
    // The middle comes first, so the first spot returned is the middle of the piece if that is
    // free. Spots are relative to the piece's position, which is why it is added for the hit test.
    for (const float across : {.5f, .3f, .7f, .1f, .9f}) {
      for (const float up : {.5f, .3f, .7f, .1f, .9f}) {
        const Point spot = drawn.origin() + Point{drawn.width * across, drawn.height * up};
        const CDeco* found = ground().getHitDeco(deco.position() + spot);
        if (found && found->getUID() == deco.getUID()) spots.push_back(spot);
      }
    }
    return spots;
  }

  support::TestGame game;
};

TEST_F(Store, EveryThemeBuildsAllItsQuestsWithNothingMissing) {
  forgetMisses();  // those of the play screen
  for (const DecoThemaInfo& theme : PellDecoMgr::getInstance().themas) {
    buildTheme(theme.UID, true);
    for (const DecoQuestInfo& quest : theme.decos) {
      // A quest's piece carries the quest's UID as its sid. A missing piece counts as 0, so a
      // failure names the quest instead of crashing.
      const CDeco* deco = CDecoMgr::getInstance().getDecoBySID(quest.UID);
      EXPECT_EQ(deco ? deco->getUID() : 0, quest.decoUID) << "quest " << quest.UID;
    }
    EXPECT_FALSE(CDecoMgr::getInstance().getGroup(DecoType::Scenery).empty());
    // Lets the store run for a while, so that misses which occur only in play are counted as well.
    game.wait(1);
  }
  EXPECT_EQ(misses(), std::vector<std::string>{});
}

TEST_F(Store, AStartShowsTheSavedStockWithCustomersAlreadyInside) {
  buildTheme(1, true);
  // Only the snacks get stock, so the empty drink stand shows that selling follows the saved
  // amounts. Both saves are needed before reopen, which starts again from what was stored.
  PellProductMgr::getInstance().GetDisplayProductData(Category::Snack)->stock = 5;
  wallet().SaveDecos();
  wallet().SaveProducts();
  game.reopen();

  EXPECT_TRUE(standOf(Category::Snack).isSelling());
  EXPECT_FALSE(standOf(Category::Drink).isSelling());
  EXPECT_EQ(count(CharType::Clerk), 1);
  EXPECT_GT(count(CharType::Customer), 0);
}

TEST_F(Store, AsManyClerksAreSeatedAsThereAreEmployeesAndCounters) {
  buildTheme(7, false);
  // The smaller number decides: three counters and one employee seat 1 clerk, two counters and
  // three employees seat 2.
  EXPECT_EQ(count(CharType::Clerk), 1) << "three counters, one employee";

  for (int i = 0; i < 2; ++i) PellEmployeeMgr::getInstance().AddFieldEmployeeData();
  buildTheme(3, false);
  EXPECT_EQ(count(CharType::Clerk), 2) << "two counters, three employees";

  wallet().themaUID = 1;
  wallet().SaveMyInfo();
  game.reopen();
  EXPECT_EQ(count(CharType::Clerk), 1) << "one counter at a start";
}

TEST_F(Store, AHundredRebuildsLeaveNothingBehind) {
  // Brings the world to the same state before each count, with the ground cleared, customers
  // paused and one step run. Any difference then comes from the rebuilds between the counts.
  const auto nodesOfAnEmptiedWorld = [&] {
    ground().clear();
    CCustomerSystem::getInstance().Pause(true);
    game.step();
    return Node::liveCount();
  };
  const int before = nodesOfAnEmptiedWorld();
  for (unsigned round = 0; round < 100; ++round) {
    // Goes through themes 1 to 12 and leaves the quests open in every fifth round. The pattern
    // repeats only after 60 rounds, so a hundred build each theme both ways.
    buildTheme(1 + round % 12, round % 5 != 0);
    game.wait(0.1);
  }
  EXPECT_EQ(nodesOfAnEmptiedWorld(), before);
}

TEST_F(Store, TheWorldRunsEveryWholeStepItOwes) {
  constexpr unsigned AnyCustomer = 101;
  const CChar& walker = *CCharMgr::getInstance().Create(AnyCustomer, CharType::PasserBy);
  game.wait(0.2);
  const auto world = create<CGameMgr>();  // which owes nothing yet
  const auto walked = [&](float seconds) {
    const Point before = walker.position();
    // Calls the new world directly, so the time passed is exactly the given seconds and no frame
    // of the game adds to it.
    world->update(seconds);
    return (walker.position() - before).length();
  };

  EXPECT_EQ(walked(0.02f), 0);
  const float oneStep = walked(0.02f);
  EXPECT_GT(oneStep, 0);
  // At thirty steps a second, 0.02 is too short for one, 0.04 holds one and leaves about 0.007,
  // and a further second adds 30. Half a step of tolerance tells 30 from 29 or 31.
  EXPECT_NEAR(walked(1), 30 * oneStep, oneStep / 2);
}

TEST_F(Store, DraggingScrollsUnlessADecorationIsBeingInstalled) {
  const auto dragged = [&] {
    const Point before = ground().position();
    game.drag({200, 800}, {400, 900});
    return ground().position() - before;
  };
  const Point moved = dragged();
  EXPECT_NEAR(moved.x, 200, 40);
  EXPECT_NEAR(moved.y, 100, 20);
  EXPECT_TRUE(CTouchCtrl::getInstance().isMode(TouchHandler::Idle));
  EXPECT_FLOAT_EQ(CGameShare::getInstance().fixedStep, 1.f / 35);

  // The flag sits in a singleton, so it has to be taken back below before scrolling can work
  // again.
  PellDecoMgr::getInstance().isInstalling = true;
  EXPECT_EQ(dragged(), Point{});

  PellDecoMgr::getInstance().isInstalling = false;
  ground().setCenter();
  EXPECT_NEAR(dragged().x, 200, 40) << "no jump from where the last finger was lifted";
}

TEST_F(Store, TwoFingersLeaveTheCameraAloneAndACancelledDragIsOver) {
  const auto& touches = CTouchCtrl::getInstance();
  const Point before = ground().position();
  director().touch(0, TouchPhase::Began, {300, 900});
  director().touch(1, TouchPhase::Began, {400, 900});
  for (const float x : {450.f, 500.f}) director().touch(1, TouchPhase::Moved, {x, 900});
  EXPECT_TRUE(touches.isMode(TouchHandler::Zoom));
  EXPECT_EQ(ground().position(), before);
  EXPECT_EQ(ground().scale().x, 1);

  // The first finger is still down, so its next move scrolls instead of zooming. Cancelling it
  // must end the drag just as lifting it would.
  director().touch(1, TouchPhase::Ended, {500, 900});
  director().touch(0, TouchPhase::Moved, {200, 900});
  EXPECT_TRUE(touches.isMode(TouchHandler::Scroll));
  director().touch(0, TouchPhase::Cancelled, {200, 900});
  EXPECT_TRUE(touches.isMode(TouchHandler::Idle));
}

TEST_F(Store, NoFloorPlanBuriesAStandBehindOtherPieces) {
  for (const DecoThemaInfo& theme : PellDecoMgr::getInstance().themas) {
    buildTheme(theme.UID, true);
    for (const CDeco* stand : ground().getDecoListByType(DecoType::GoodsStand)) {
      const Block at = stand->getBlockPoint();
      // At least 6 of the 25 points must find a stand of this kind; the rest may be covered or
      // miss it.
      EXPECT_GE(openSpotsOf(*stand).size(), 6u)
          << "theme " << theme.UID << " at " << at.x << ", " << at.y;
    }
  }
}

// Opens the whole game once for each frame size listed below, so the same tap is tried on narrow,
// tall and wide screens.
class StoreOnScreen : public Store {
 protected:
  StoreOnScreen() : Store(GetParam()) {}
};

TEST_P(StoreOnScreen, ATapOnAStandReportsItsCategoryWhereverTheCameraIs) {
  std::vector<int> reported;
  wallet().SetGoProductSelectedUICallBack([&](int category) { reported.push_back(category); });
  buildTheme(12, true);
  // Customers stop here so that their walking cannot change what a tap meets.
  CCustomerSystem::getInstance().Pause(true);

  const auto tap = [&](const CDeco& deco) {
    // Moves the ground against the piece's position to bring the piece towards the middle, as far
    // as the camera's limits allow. The touch point is then worked out from where the piece really
    // ended up, less the origin of the visible area.
    ground().setCamera(-deco.position(), false);
    game.touch(deco.pointToScene(openSpotsOf(deco).at(0)) - director().visibleArea().origin());
  };
  for (int category = Category::Snack; category <= Category::Etc; ++category)
    tap(standOf(category));
  tap(*CDecoMgr::getInstance().getDecoAtType(DecoType::CheckOut));
  // The stands report 1 to 5 in the order of the loop, and the counter adds the 6.
  EXPECT_EQ(reported, (std::vector{1, 2, 3, 4, 5, 6}));
}

INSTANTIATE_TEST_SUITE_P(, StoreOnScreen,
                         testing::Values(Size{720, 1280}, Size{720, 1600}, Size{1536, 2048}));

}  // namespace
}  // namespace pell
