/*
 * Checks the scene tree and the frame that drives it: opacity, drawing order, geometry, updates,
 * timers, scene changes and shutdown. Callbacks made by note() write to one log, so the order of
 * its entries is the order in which things ran. Node::liveCount() shows whether removed nodes are
 * really gone. Nodes join a scene through add(), and their timers advance only while they are in
 * it.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/scene/Action.h"
#include "engine/system/Files.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct NodeTest : testing::Test {
  std::vector<std::string> log;
  support::TestRuntime runtime;

  auto note(std::string entry) {
    // Holds its own copy of the entry, since it is called long after note() has returned.
    return [this, entry] { log.push_back(entry); };
  }
};

struct Ticker : Node {
  Ticker(std::function<void()> tick, int priority) : tick(std::move(tick)) {
    // Asks for updates before the node has a parent, so they can only begin once it joins a scene.
    startUpdates(priority);
  }
  void update(float) override { tick(); }
  std::function<void()> tick;
};

TEST_F(NodeTest, ANodeIsSeenThroughTheOpacityHandedDownToIt) {
  const NodePtr withheld = create();
  withheld->setOpacity(0);
  withheld->setCascading(false);
  Node& half = *withheld->add(create());
  half.setOpacity(128);
  Node& quarter = *half.add(create());
  quarter.setOpacity(128);
  EXPECT_EQ(withheld->seenOpacity(), 0);
  EXPECT_EQ(half.seenOpacity(), 128) << "a node that hands nothing down fades nothing below it";
  // The two opacities multiply: 128 * 128 / 255 is about 64.
  EXPECT_EQ(quarter.seenOpacity(), 64);
}

TEST_F(NodeTest, ChildrenGoByZThenByArrival) {
  Scene& scene = runtime.scene();
  for (int tag = 0; const int z : {5, -1, 5, 0, 9}) scene.add(create(), z)->setTag(tag++);
  scene.childWithTag(4)->setZ(0);
  // Among equal z the order of adding decides, not the moment z was changed. Tag 1 therefore lands
  // between 0 and 2, which were added before and after it.
  scene.childWithTag(1)->setZ(5);

  std::vector<int> tags;
  for (const NodePtr& child : scene.children()) tags.push_back(child->tag());
  EXPECT_THAT(tags, ElementsAre(3, 4, 0, 1, 2));
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndALayerStaysByItsCorner) {
  const auto layer = runtime.scene().add(create<Layer>());
  layer->setPosition({10, 20});
  const auto node = layer->add(create());
  node->setSize({40, 20});
  node->setAnchor({0.5f, 0.5f});
  node->setPosition({100, 100});
  node->setScale(2);
  node->setRotation(90);

  const Point topMiddle = node->pointToScene({20, 20});
  // The anchor is at (110, 120) in the scene. The top middle is 10 above it, doubled to 20, and a
  // clockwise quarter turn points that to the right: (130, 120).
  EXPECT_LT((topMiddle - Point{130, 120}).length(), 1e-3);
  EXPECT_LT((node->pointFromScene(topMiddle) - Point{20, 20}).length(), 1e-3);
  // Turned and doubled, the node covers x from 90 to 130 and y from 80 to 160.
  EXPECT_TRUE(node->hit({110, 159}));
  EXPECT_FALSE(node->hit({131, 120}));

  layer->setSize({200, 130});
  layer->setClipsChildren(true);
  // The layer now reaches from y 20 to 150, so the part of the node at 159 is cut off and cannot
  // be hit.
  EXPECT_FALSE(node->hit({110, 159}));
  node->setScale(0);
  // Scaled to nothing, the node has no area and its transform cannot be reversed, so even its own
  // anchor is no hit.
  EXPECT_FALSE(node->hit({110, 120}));
}

TEST_F(NodeTest, AFrameRunsPostsActionsUpdatesByPriorityAndTimers) {
  Scene& scene = runtime.scene();
  // Everything is registered out of order on purpose, so that the log shows the order of the frame
  // and not that of the calls.
  scene.after(0, note("timer"));
  // Being hidden and having the higher z change nothing: equal priorities update in the order they
  // were registered.
  scene.add(create<Ticker>(note("first 0"), 0), 9)->setVisible(false);
  scene.add(create<Ticker>(note("second 0"), 0));
  scene.add(create<Ticker>(note("-1"), -1));
  auto token = director().everyFrame(Director::SystemPriority, [&](float) { note("system")(); });
  scene.run(act::call(note("action")));
  director().post(note("post"));
  runtime.step();
  EXPECT_THAT(log, ElementsAre("post", "action", "system", "-1", "first 0", "second 0", "timer"));

  log.clear();
  // The token keeps the system callback registered, so letting go of it ends the calls.
  token.reset();
  scene.detachChildren();
  runtime.step();
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(NodeTest, TimersKeepTimeOnlyInTheSceneAndNotInTheBackground) {
  int ticks = 0;
  const auto node = create();
  node->every(0.25f, [&] { ++ticks; });
  const TaskId once = node->after(1, note("once"));
  // The node is not in a scene yet, so neither timer advances.
  runtime.run(5);
  runtime.scene().add(node);
  runtime.run(0.5);

  const auto shelf = create();
  // The shelf is outside the scene, so adding the node to it stops the timers but keeps the half
  // second they have counted.
  shelf->add(node);
  runtime.run(5);
  runtime.scene().add(shelf);
  director().setAnimating(false);
  runtime.run(5);
  director().setAnimating(true);
  // The first frame after the background may report the whole time away. That hour must not reach
  // the timers.
  runtime.step(3600);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(node->isRunning(once));

  runtime.run(0.5);
  // Half a second before the pauses and half a second now make the full second.
  EXPECT_THAT(log, ElementsAre("once"));
  EXPECT_FALSE(node->isRunning(once));
  runtime.run(99);
  // 100 seconds in the scene at four ticks a second.
  EXPECT_EQ(ticks, 400);
}

TEST_F(NodeTest, ADetachedSubtreeStopsAtOnceAndDiesWhenTheFrameEnds) {
  Scene& scene = runtime.scene();
  const int before = Node::liveCount();
  // A plain pointer, because a shared one would keep the parent alive and spoil the count.
  Node* parent = scene.add(create()).get();
  parent->add(create<Ticker>(
      [&] {
        parent->detach();
        // The parent and both tickers still exist here. Freeing them at once would destroy the
        // callback that is running.
        EXPECT_EQ(Node::liveCount(), before + 3);
      },
      0));
  parent->add(create<Ticker>(note("sibling"), 1))->after(0, note("timer"));
  runtime.step();
  // The sibling's update and timer were due later in this same frame and are dropped.
  EXPECT_THAT(log, ElementsAre());
  EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(NodeTest, ALaterSceneTakesOverWhenTheFrameEnds) {
  Scene* first = &runtime.scene();
  first->every(0, note("first"));
  const auto second = create<Scene>();
  second->every(0, note("second"));
  director().present(second);
  // present() only notes the new scene. The old one still runs the first step, and the new one
  // takes over for the second.
  EXPECT_EQ(director().scene(), first);
  runtime.step();
  runtime.step();
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(NodeTest, TheDesignAreaCoversTheFrameWithNoBorder) {
  Director tall({1080, 2400});
  tall.setDesignSize({1080, 1280});
  // The larger ratio wins, so the frame is filled: 2400 / 1280 = 1.875. Across, 1080 / 1.875 = 576
  // units fit, centred at (1080 - 576) / 2 = 252.
  EXPECT_EQ(tall.visibleArea(), (Rect{252, 0, 576, 1280}));
  Director small({360, 480});
  small.setDesignSize({360, 1280});
  // Here the width decides with a ratio of 1, so 480 of the 1280 units show, starting at (1280 -
  // 480) / 2 = 400.
  EXPECT_EQ(small.visibleArea(), (Rect{0, 400, 360, 480}));
}

TEST_F(NodeTest, TheApplicationEndsFirstAndWhatItThenSavesIsKept) {
  struct Game : Application {
    // Writes "words" only if the scene still exists, so the application has to go before the
    // director's scene and before the files are closed.
    ~Game() override { files().write("last", director().scene() ? "words" : "too late"); }
    bool launch() override { return true; }
    void enterBackground() override {}
    void enterForeground() override {}
  };
  const int before = Node::liveCount();
  Application::install(std::make_unique<Game>());
  const auto node = runtime.scene().add(create()).get();
  // The timer's callback owns the node that owns the timer. This circle never frees itself, so the
  // shutdown has to break it.
  node->after(9, [keepsItself = node->shared()] {});
  runtime.restart();
  EXPECT_EQ(files().read("last"), "words");
  EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace engine
