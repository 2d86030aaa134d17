// A bare engine with the desktop activity behind the bridge.
#pragma once

#include <gmock/gmock.h>

#include "desktop/DesktopActivity.h"
#include "platform/JavaBridge.h"
#include "support/TestRuntime.h"

// Gives each test a runtime and a fresh desktop activity, and connects the two through the bridge.
class PlatformFixture : public testing::Test {
 protected:
  using Arguments = std::vector<pell::ActivityCall::Argument>;

  PlatformFixture() { connect(); }
  // Runs before the members are destroyed, so the singletons go while the runtime and the activity
  // still exist.
  ~PlatformFixture() override { pell::destroyAllSingletons(); }

  void restart(double secondsLater) {
    // The singletons go first, then the activity, and the runtime restarts with neither around.
    // The new activity has none of the old one's settings or recorded calls.
    pell::destroyAllSingletons();
    activity.reset();
    runtime.restart(support::TestRuntime::StartOfClock + secondsLater);
    connect();
  }

  // Of the only call of that method.
  Arguments argumentsOf(std::string_view method) const {
    const auto calls = activity->callsOf(method);
    EXPECT_EQ(calls.size(), 1u) << method;
    // The check above does not stop the test, so an empty list must not reach front().
    return calls.empty() ? Arguments{} : calls.front().arguments;
  }

  support::TestRuntime runtime;
  std::shared_ptr<pell::DesktopActivity> activity;

 private:
  void connect() {
    activity = std::make_shared<pell::DesktopActivity>();
    pell::JavaBridge::getInstance().setActivity(activity);
  }
};
