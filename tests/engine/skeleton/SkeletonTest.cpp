/*
 * Plays a one-bone skeleton from JSON and checks the events it reports. The fixture's listeners
 * write event names, and "ends" for each finished pass, into one list. heardIn() runs the clock
 * and hands back what was added, so consecutive calls describe consecutive stretches of time.
 * Other tests replace the animation or drop the node from inside a listener, or load damaged
 * copies of the same JSON.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include <utility>

#include "engine/base/Misses.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The curve writes "bone":0 without a space and the slot writes it with one. The damage test needs
// that difference to hit one or the other by text search.
const std::string Box = R"({
  "pictures": [],
  "bones": [{"parent": -1, "rest": [0, 0, 0, 1, 1, 1, 255, 255, 255, -1]}],
  "slots": [{"bone": 0}],
  "animations": {
    "open": {"length": 1, "events": [[0, "creak"], [0.5, "pop"], [0.5, "shine"]],
             "curves": [{"bone":0, "channel": 1, "keys": [[0, 0, 0], [1, 9, 3]]}]},
    "idle": {"length": 0.5, "events": [[0.25, "blink"]]}}})";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    box = runtime.scene().add(create<Skeleton>(load(Box)));
    box->onEvent([this](const std::string& name) { heard.push_back(name); });
    box->onComplete([this] { heard.push_back("ends"); });
    runtime.step(0);
  }

  SkeletonDataPtr load(const std::string& json) {
    // Uses the same two names each time, so loadSkeleton() has to read the file again rather than
    // return what an earlier call got.
    runtime.put("box.json", json);
    runtime.put("box.atlas", R"({"image": "box.png", "pictures": {}})");
    return loadSkeleton("box.json", "box.atlas");
  }

  std::vector<std::string> heardIn(double seconds) {
    runtime.run(seconds);
    return std::exchange(heard, {});
  }

  support::TestRuntime runtime;
  std::shared_ptr<Skeleton> box;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PlaysWhatIsQueuedAndReportsEachPassEvenWhenHidden) {
  box->setVisible(false);
  box->play("open", false);
  box->queue("idle", true);
  // The two events at 0.5 come in the order of the file. The end at 1 second is still ahead.
  EXPECT_THAT(heardIn(0.9), ElementsAre("creak", "pop", "shine"));
  // This stretch goes from 0.9 to 1.6. "open" ends at 1, and the queued "idle" starts there,
  // blinks at 1.25 and ends at 1.5.
  EXPECT_THAT(heardIn(0.7), ElementsAre("ends", "blink", "ends"));
  box->setTimeScale(2);
  // At double speed half a second covers a whole one, which is two passes of "idle".
  EXPECT_THAT(heardIn(0.5), ElementsAre("blink", "ends", "blink", "ends"));
}

TEST_F(SkeletonTest, ADelayCutsInAndPlayingDropsTheQueue) {
  box->play("open", true);
  box->queue("idle", false, 0.3f);
  // The delay cuts the loop off at 0.3, before its events at 0.5, and a pass that is cut off
  // reports no end.
  EXPECT_THAT(heardIn(3), ElementsAre("creak", "blink", "ends"));
  box->queue("open", false);
  box->play("idle", false);
  // play() threw away the queued "open", so nothing follows "idle".
  EXPECT_THAT(heardIn(3), ElementsAre("blink", "ends"));
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrDropTheNode) {
  box->onEvent([this](const std::string& name) {
    heard.push_back(name);
    if (name == "pop") box->play("idle", false);
  });
  box->play("open", false);
  // "shine" is due at the same time as "pop", but belongs to the animation that was just replaced,
  // so it is not heard.
  EXPECT_THAT(heardIn(2), ElementsAre("creak", "pop", "blink", "ends"));

  box->onEvent([this](const std::string& name) {
    heard.push_back(name);
    if (name != "pop") return;
    // Clears the listener while it is running, so the skeleton must keep it alive until it
    // returns.
    box->onEvent({});
    // Empties the fixture's pointer first. The skeleton then loses its last known owners during
    // its own callback, and no later event may follow.
    std::exchange(box, nullptr)->detach();
  });
  box->play("open", true);
  EXPECT_THAT(heardIn(2), ElementsAre("creak", "pop"));
}

TEST_F(SkeletonTest, AMissingAnimationIsAMissThatEndsOnce) {
  box->play("dance", true);
  // Though asked to repeat, it ends a single time. Otherwise code waiting for the end would hang,
  // or hear it in each frame.
  EXPECT_THAT(heardIn(1), ElementsAre("ends"));
  EXPECT_THAT(misses(), ElementsAre("animation:box.json:dance"));
}

TEST_F(SkeletonTest, MalformedFilesLoadAsNone) {
  EXPECT_THAT(misses(), IsEmpty());
  // Each pair replaces the first match in the sound JSON with one fault, such as a bone that is
  // its own parent, a slot for a bone that does not exist, a negative key time, a number too large
  // for a float, or a resting pose one value short. The last one nests brackets 5000 deep, which
  // must fail without using up the stack.
  const std::pair<std::string, std::string> damage[] = {
      {"\"parent\": -1", "\"parent\": 0"},
      {"\"bone\": 0", "\"bone\": 1"},
      {"\"bone\":0", "\"bone\":-1"},
      {"\"channel\": 1", "\"channel\": 10"},
      {"[[0, 0, 0], [1, 9, 3]]", "[]"},
      {"[1, 9, 3]", "[-1, 9, 3]"},
      {"[1, 9, 3]", "[1, 1e300, 3]"},
      {"255, -1]", "255]"},
      {"\"length\": 1", "\"length\": \"long\""},
      {"\"pictures\": []", "\"pictures\": [\"lid\"]"},
      {"\"pictures\": []", "\"pictures\": " + std::string(5000, '[')},
  };
  for (const auto& [sound, broken] : damage) {
    EXPECT_FALSE(load(std::string(Box).replace(Box.find(sound), sound.size(), broken))) << broken;
  }
  EXPECT_FALSE(loadSkeleton("none.json", "box.atlas"));
  // Many failed loads of the same file leave one entry.
  EXPECT_THAT(misses(), ElementsAre("skeleton:box.json", "skeleton:none.json"));
}

}  // namespace
}  // namespace engine
