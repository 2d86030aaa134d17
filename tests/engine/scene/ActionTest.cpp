/*
 * Runs actions on one sprite and checks its state after exact amounts of time. The fixture's count
 * action adds to a shared counter, which shows how often a step in a sequence or loop was reached.
 * run() spreads time over ordinary frames, while step() passes it as one long frame, which must
 * have the same result. Several tests also change the running actions from inside a callback.
 */
#include "engine/scene/Action.h"

#include <gmock/gmock.h>

#include "engine/graphics/Sprite.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct ActionTest : testing::Test {
  support::TestRuntime runtime;
  std::shared_ptr<Sprite> node = runtime.scene().add(create<Sprite>());
  int calls = 0;
  Action count = act::call([this] { ++calls; });
};

TEST_F(ActionTest, PathsPassTheirMiddleAndEndExactly) {
  const Point end{100, 0.1f};
  const struct {
    Action action;
    Point middle;
  } cases[] = {
      {act::moveTo(1, end), {50, 0.05f}},
      {act::moveBy(1, end).eased(ease::in(2)), {25, 0.025f}},
      {act::moveTo(1, end).eased(ease::out(2)), {70.71f, 0.07f}},
      {act::jumpTo(1, end, 30, 1), {50, 30.05f}},
      {act::jumpTo(1, end, 30, 2), {50, 0.05f}},
      {act::curveTo(1, {0, 80}, {100, 80}, end), {50, 60.01f}},
      {act::together(act::fadeTo(0.1f, 0), act::moveTo(1, end)).eased(ease::backOut),
       {108.75f, 0.1f}},
  };
  for (const auto& [action, middle] : cases) {
    node->setPosition({});
    const TaskId task = node->run(action);
    runtime.run(0.5);
    EXPECT_LT((node->position() - middle).length(), 0.02) << middle.x;
    runtime.run(0.5);
    // Compared exactly: 0.1f would show any rounding left over from adding up the frames.
    EXPECT_EQ(node->position(), end);
    EXPECT_FALSE(node->isRunning(task));
  }
}

TEST_F(ActionTest, EasingsRunFromZeroToOneWithoutAJump) {
  for (const Easing& easing :
       std::vector<Easing>{ease::sineIn, ease::sineOut, ease::sineInOut, ease::cubicOut,
                           ease::cubicInOut, ease::backOut, ease::bounceOut, ease::elasticOut}) {
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float value = easing(float(i) / 1000);
      // At i = 0 this also checks that the curve starts near 0.
      ASSERT_NEAR(value, previous, 0.02) << i;
      previous = value;
    }
    EXPECT_NEAR(previous, 1, 1e-4);
  }
}

TEST_F(ActionTest, ALongFrameSkipsNoStepAndLosesNoTime) {
  const Action round = act::sequence(act::moveBy(0.3f, {10, 0}), count);
  // Three rounds take 0.9 of the 1.4 seconds, leaving 0.5 for the fade: halfway from 255 to 55 is
  // 155. Repeating zero times takes no time and makes no call.
  node->run(act::sequence(round.repeated(3), round.repeated(0), act::fadeTo(1, 55), act::detach()));
  // Runs beside the sequence on the same position, so both moves must add up instead of
  // overwriting each other.
  node->run(act::moveBy(1.4f, {0, 7}));
  runtime.step(0.2f);
  runtime.step(1.2f);
  EXPECT_EQ(calls, 3);
  EXPECT_LT((node->position() - Point{30, 7}).length(), 1e-3);
  EXPECT_EQ(node->opacity(), 155);
  runtime.step(0.5f);
  EXPECT_FALSE(node->parent());
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionAndStartAnother) {
  const Action restart = act::call([&] {
    // Stops the sequence it is called from, its partner in together() and the separate count
    // below, so none of them gets to count. The new action survives, but only starts in the next
    // frame.
    node->stopActions();
    node->run(act::scaleTo(0, 3));
  });
  node->run(act::together(act::sequence(restart, count).forever(), count));
  node->run(count);
  runtime.step();
  EXPECT_EQ(node->scale().x, 1);
  runtime.run(1);
  EXPECT_EQ(node->scale().x, 3);
  EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, AnEndlessLoopOfNoLengthRunsOnceAFrame) {
  // A negative wait counts as no time. Without a limit of one pass a frame, this loop would never
  // let the frame end.
  node->run(act::sequence(act::wait(-1), count).forever());
  // A wait this short would need an enormous number of passes to fill a frame, so it must not be
  // caught up either.
  node->run(act::wait(1e-12f).forever());
  runtime.run(1);
  EXPECT_EQ(calls, 60);
}

TEST_F(ActionTest, AFlipbookReportsEveryPictureEvenInALongFrame) {
  std::vector<PicturePtr> pages;
  for (int i = 0; i < 3; ++i) pages.push_back(std::make_shared<Picture>());
  std::vector<int> shown;
  node->run(act::flipbook(pages, 0.1f, [&](int index) { shown.push_back(index); }).forever());
  runtime.step(0.45f);
  // Pictures change at 0, 0.1, 0.2, 0.3 and 0.4 seconds. All five are reported although a single
  // frame covers them.
  EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0, 1));
  EXPECT_EQ(node->picture(), pages[1]);
}

}  // namespace
}  // namespace engine
