/*
 * Sends touches and keys through the director and checks which nodes hear of them, and in which
 * order. Each Listener writes its name and a letter for the phase into a log that the fixture
 * owns, and send() returns what one event added. A listener's answer to the first touch decides
 * whether it follows that finger, and its reaction can steal the finger or change the scene while
 * the event is still being handed out.
 */
#include <gmock/gmock.h>

#include <utility>

#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Listener : Node {
  bool onTouch(const Touch& touch) override {
    // The letters stand in the order of the TouchPhase values: began, moved, ended, cancelled.
    log->push_back(name() + " " + "BMEC"[int(touch.phase)]);
    last = touch;
    // Runs before the answer is given, so a reaction can interfere while the director is still
    // going through the listeners.
    if (reaction) reaction(touch);
    return claims;
  }
  void onKeyReleased(Key) override { log->push_back(name() + " key"); }

  Log* log = nullptr;
  bool claims = true;
  Touch last;
  std::function<void(const Touch&)> reaction;
};

struct InputTest : testing::Test {
  Log log;
  support::TestRuntime runtime;
  Scene& scene = runtime.scene();

  Listener& listen(Node& parent, std::string name, TouchMode mode, int z = 0) {
    Listener& listener = *parent.add(create<Listener>(), z);
    listener.log = &log;
    listener.setName(std::move(name));
    listener.setTouchMode(mode);
    return listener;
  }
  Log send(TouchPhase phase, Point position = {}, int finger = 0) {
    director().touch(finger, phase, position);
    // Empties the log too, so that each call returns only its own entries.
    return std::exchange(log, {});
  }
};

TEST_F(InputTest, TheTopMostIsAskedFirstUntilOneSwallows) {
  listen(scene, "buried", TouchMode::Swallow);
  Listener& panel = listen(scene, "panel", TouchMode::Share);
  listen(panel, "behind", TouchMode::Swallow, -1);
  listen(panel, "missed", TouchMode::Swallow).claims = false;
  Listener& hidden = listen(scene, "hidden", TouchMode::Swallow, 5);
  listen(hidden, "inside hidden", TouchMode::Swallow);
  hidden.setVisible(false);

  // The hidden node is on top, but it and its child are skipped. "missed" is asked first and
  // declines, then comes its parent, then the child at z -1, which lies below the parent. That one
  // swallows the touch, so "buried" is never asked.
  EXPECT_THAT(send(TouchPhase::Began, {1, 1}), ElementsAre("missed B", "panel B", "behind B"));
  // "missed" declined the start and hears nothing more of this finger.
  EXPECT_THAT(send(TouchPhase::Moved, {2, 2}), ElementsAre("panel M", "behind M"));
  EXPECT_THAT(send(TouchPhase::Ended, {3, 3}), ElementsAre("panel E", "behind E"));
  EXPECT_EQ(panel.last.start, (Point{1, 1}));
  // The previous position is that of the last move, while the start stays where the finger came
  // down.
  EXPECT_EQ(panel.last.previous, (Point{2, 2}));
  // The finger was lifted, so a further move has no one to go to.
  EXPECT_THAT(send(TouchPhase::Moved), ElementsAre());

  panel.setKeysEnabled(true);
  hidden.setKeysEnabled(true);
  director().releaseKey(Key::Back);
  // Keys go from top to bottom as well, but reach hidden nodes too.
  EXPECT_THAT(log, ElementsAre("hidden key", "panel key"));
}

TEST_F(InputTest, AStolenFingerIsCancelledForEveryoneElse) {
  listen(scene, "button", TouchMode::Swallow);
  Listener& list = listen(scene, "list", TouchMode::Share);
  list.reaction = [&](const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) director().stealTouch(touch.finger, list);
  };
  send(TouchPhase::Began);
  // The thief keeps its own move, and the button gets a cancel in place of the move it was still
  // waiting for.
  EXPECT_THAT(send(TouchPhase::Moved), ElementsAre("list M", "button C"));
  EXPECT_THAT(send(TouchPhase::Ended), ElementsAre("list E"));
}

TEST_F(InputTest, ACallbackMayRemoveItsNodeAndThoseStillToBeTold) {
  listen(scene, "below", TouchMode::Swallow);
  listen(scene, "above", TouchMode::Share).reaction = [&](const Touch& touch) {
    // "below" follows this finger too, but is removed before its turn and must not be told.
    if (touch.phase == TouchPhase::Ended) scene.detachChildren();
  };
  send(TouchPhase::Began);
  EXPECT_THAT(send(TouchPhase::Ended), ElementsAre("above E"));
}

TEST_F(InputTest, NoFingerStaysDownAfterALostLiftOrTheBackground) {
  listen(scene, "floor", TouchMode::Swallow);
  send(TouchPhase::Began, {}, 7);
  send(TouchPhase::Began, {}, 3);
  // Finger 7 comes down again without having been lifted. Its old touch is cancelled before the
  // new one starts, so no listener sees two starts in a row.
  EXPECT_THAT(send(TouchPhase::Began, {}, 7), ElementsAre("floor C", "floor B"));
  ASSERT_EQ(director().touches().size(), 2u);
  // The renewed finger 7 now stands behind finger 3.
  EXPECT_EQ(director().touches()[0].finger, 3);

  director().setAnimating(false);
  // Stopping the animation cancels both fingers at once, without waiting for a frame.
  EXPECT_THAT(log, ElementsAre("floor C", "floor C"));
  EXPECT_TRUE(director().touches().empty());
}

}  // namespace
}  // namespace engine
