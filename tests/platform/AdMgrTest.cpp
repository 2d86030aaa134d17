/*
 * Tests the ad manager against the desktop activity, which plays videos in simulated time. offer()
 * asks for a video and notes who asked, how it ended and the code. The tests then run the clock or
 * report an outcome directly, and compare the notes.
 */
#include "platform/AdMgr.h"

#include "core/util/Calendar.h"
#include "engine/system/Preferences.h"
#include "platform/PlatformFixture.h"

using namespace pell;
using testing::ElementsAre;
using testing::IsEmpty;
using Manner = DesktopActivity::Manner;

namespace {

class Ads : public PlatformFixture {
 protected:
  static AdMgr& ads() { return AdMgr::getInstance(); }

  void offer(const std::string& caller) {
    ads().showVideo([this, caller](bool watched, int code) {
      outcomes.push_back(caller + (watched ? " watched " : " skipped ") + std::to_string(code));
    });
  }

  std::vector<std::string> outcomes;
};

TEST_F(Ads, AVideoTakesASecondAndEndsAsTheActivitySays) {
  ASSERT_TRUE(ads().isVideoAvalible());
  offer("safe");
  runtime.run(0.9);
  EXPECT_THAT(outcomes, IsEmpty());
  runtime.run(0.2);

  for (const Manner manner : {Manner::Skip, Manner::Silent}) {
    activity->setManner(manner);
    ASSERT_TRUE(ads().isVideoAvalible());
    offer("box");
    runtime.run(5);
  }
  // The silent manner adds no entry even after five seconds.
  EXPECT_THAT(outcomes, ElementsAre("safe watched 1", "box skipped 0"));

  activity->setManner(Manner::Refuse);
  EXPECT_FALSE(ads().isVideoAvalible());
  // Without an activity, the answer is a plain no.
  JavaBridge::getInstance().setActivity(nullptr);
  EXPECT_FALSE(ads().isVideoAvalible());
}

TEST_F(Ads, AnOutcomeGoesToWhoeverAskedLast) {
  ads().OnVideoCompleted();  // nobody has asked yet
  offer("first");
  offer("second");
  ads().OnVideoCompleted();
  // The first outcome does not use up the handler, so a second one reaches it too.
  ads().OnVideoSkipped();
  EXPECT_THAT(outcomes, ElementsAre("second watched 1", "second skipped 0"));
}

TEST_F(Ads, AHandlerMayAskForTheNextVideo) {
  ads().showVideo([this, name = std::string("a handler that owns its long name")](bool, int) {
    // Asking again replaces the handler while it is still running. Its name is read after that, so
    // the manager must keep the running handler alive until it returns.
    offer("next");
    outcomes.push_back(name);
  });
  runtime.run(2.5);
  EXPECT_THAT(outcomes, ElementsAre("a handler that owns its long name", "next watched 1"));
}

TEST_F(Ads, TheSplashWaitsTheConfiguredDaysAfterTheFirstStart) {
  engine::preferences().setText("ZQ_Date_splash_day", "2");
  for (int day = 0; day <= 2; ++day) {
    // Each restart is counted from the same start of the clock, not from the one before. The wait
    // of two days, set once above, has to survive them all.
    restart(day * SecondsPerDay);
    ads().initSplashDate();
    EXPECT_EQ(ads().getSplashData(), day == 2) << day;
  }
}

}  // namespace
