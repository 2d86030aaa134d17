/*
 * Moves a simulated clock through the evening and counts which special visitors the scheduler
 * brings in. The table gives one visitor for each way of being called: daily, within a window, by
 * a call or at an interval. A test books them first, then lets hours go by in steps of a minute.
 * The calls within a test build on each other, because the clock is never set back.
 */
#include <gtest/gtest.h>

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "characters/dormant/CSpecialSystem.h"
#include "core/CGameShare.h"
#include "engine/system/Clock.h"
#include "support/TestGame.h"

namespace pell {
namespace {

constexpr int Hour = 3600;
// The values are the uids of the table below, which is why the last one jumps to 1600.
enum Visitor : unsigned { Daily = 1, InWindow, EmptyWindow, Called, CalledTwin, Hourly = 1600 };

// The game starts at nine in the evening, Korean time.
class Scheduler : public testing::Test {
 protected:
  Scheduler() { specials.Initialize(); }

  // How often the visitor comes in so many hours, looked at once a minute.
  long visits(Visitor uid, double hours) {
    // Counts by presence. The characters themselves are not updated in the loop, so a visitor who
    // has come in doesn't walk out again before the second count.
    const long before = present(uid);
    for (int minute = 0; minute < hours * 60; ++minute) {
      // The order matters: the clock moves, the shared time is read from it, and then the
      // scheduler compares against that time.
      engine::wallClock().advance(60);
      CGameShare::getInstance().updateTime();
      specials.Update(60);
    }
    return present(uid) - before;
  }
  static long present(unsigned uid) {
    return std::ranges::count(CCharMgr::getInstance().getCharacters(), uid, &CChar::getUID);
  }

  support::TestGame game{{.data = {{"character.json", R"([
    {"uid": 1, "type": 2, "special": {"type": "rich", "time": [20, 0, 0]}},
    {"uid": 2, "type": 2, "special": {"type": "rich", "call_type": "timeline",
                                      "time": [22, 0, 0], "timeline": [23, 0, 0]}},
    {"uid": 3, "type": 2, "special": {"type": "rich", "call_type": "timeline",
                                      "time": [22, 0, 0], "timeline": [22, 0, 0]}},
    {"uid": 4, "type": 2, "special": {"type": "rich", "call_type": "call", "time": [2, 0, 0]}},
    {"uid": 5, "type": 2, "special": {"type": "rich", "call_type": "call"}},
    {"uid": 1600, "type": 2, "special": {"type": "rich", "call_type": "left", "time": [1, 0, 0]}}
  ])"}}}};
  // Declared after the game, so the scheduler's instance is fetched when the game and its table
  // are already in place.
  CSpecialSystem& specials = CSpecialSystem::getInstance();
};

TEST_F(Scheduler, ADailyVisitorWhoseHourHasPassedComesTomorrowOnce) {
  // At 21:00 the hour of 20:00 is past, which leaves 23 hours until tomorrow's. The tolerance of 5
  // covers seconds spent starting up.
  EXPECT_NEAR(specials.getLeftTime(Daily), 23 * Hour, 5);
  specials.requestBuy(Daily);
  // A second request must not book a second visit.
  specials.requestBuy(Daily);
  EXPECT_EQ(visits(Daily, 22.9), 0);
  EXPECT_EQ(visits(Daily, 0.2), 1);
  EXPECT_EQ(visits(Daily, 24), 1);
}

TEST_F(Scheduler, AWindowsVisitorComesInsideItEvenWhenItIsEmpty) {
  specials.onLogin();
  // 0.9 hours lead to 21:54, before the window from 22:00 to 23:00. The next 0.2 lead to 22:06,
  // when the visitor with the empty window must be in.
  EXPECT_EQ(visits(InWindow, 0.9), 0);
  EXPECT_EQ(visits(EmptyWindow, 0.2), 1);
  visits(InWindow, 1);
  // Asks for presence and not for new visits, since this visitor may already have come during the
  // 12 minutes before.
  EXPECT_GE(present(InWindow), 1);
  // From 23:06 another 22 hours lead to 21:06 the next day, just short of the window opening
  // again.
  EXPECT_EQ(visits(InWindow, 22), 0);
  EXPECT_EQ(present(EmptyWindow), 1);
}

TEST_F(Scheduler, AnIntervalRepeatsUntilItIsRemoved) {
  specials.MakeScheduler();
  // An interval of one hour fits three times into 3.5.
  EXPECT_EQ(visits(Hourly, 3.5), 3);
  specials.removeScheduler(Hourly);
  EXPECT_EQ(visits(Hourly, 3), 0);
}

TEST_F(Scheduler, ACallStartsTheWaitAndKeepsTheSameKindAway) {
  specials.requestBuy(Called);
  EXPECT_TRUE(specials.isSameType(CalledTwin));
  // The call ends the booking that kept the twin away and starts the wait of two hours, of which
  // 1.5 are left after the half hour below.
  specials.requestCall(Called, CGameShare::getInstance().clock);
  EXPECT_FALSE(specials.isSameType(CalledTwin));
  EXPECT_EQ(visits(Called, 0.5), 0);
  EXPECT_EQ(specials.getLeftTime(Called), 1.5 * Hour);
  specials.requestReset(Called, 7);
  EXPECT_EQ(specials.getLeftTime(Called), 0);
  EXPECT_EQ(specials.getCount(Called), 7);
}

}  // namespace
}  // namespace pell
