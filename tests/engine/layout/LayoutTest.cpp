/*
 * Builds small layouts in memory, encodes them to bytes and plays them in a headless runtime,
 * checking where nodes stand after given times. Most tests go through open(), which stores the
 * encoded data under a new name, loads it through Layout and puts it in the scene, where
 * runtime.run() or step() drives it. Timeline tracks wait for play(), while Loop and Entrance
 * tracks move by themselves. The last test leaves the scene out and feeds damaged bytes straight
 * to the decoder.
 */
#include "engine/layout/Layout.h"

#include <gmock/gmock.h>

#include "engine/base/Misses.h"
#include "engine/layout/LayoutFile.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using Kind = LayoutNode::Kind;
using Channel = LayoutTrack::Channel;
using Timing = LayoutTrack::Clock;

// One node at (100, 0) that moves 60 to the right in 60 frames.
LayoutData slider(Timing clock) {
  // Only the timeline case gets a length. Loop and Entrance tracks go by their own period of 60,
  // so they must move even though the timeline is 0 frames long.
  return {.lastFrame = clock == Timing::Timeline ? 60.f : 0.f,
          .nodes = {{.name = "dot", .at = {100, 0}}},
          .tracks = {{.clock = clock, .period = 60, .keys = {{0}, {.frame = 60, .value = {60}}}}}};
}

class LayoutTest : public testing::Test {
 protected:
  std::shared_ptr<Layout> open(const LayoutData& data) {
    // A fresh name per call keeps a layout that was read earlier from being handed out again. The
    // fixture is new for each test, so the first file is "1.csb".
    const std::string file = std::to_string(++opened) + ".csb";
    runtime.put(file, encodeLayout(data));
    return runtime.scene().add(create<Layout>(file));
  }
  static float x(const std::shared_ptr<Layout>& layout) {
    return layout->find("dot")->position().x;
  }

  support::TestRuntime runtime{support::TestRuntime::Data::Baked};
  int opened = 0;
};

TEST_F(LayoutTest, PlacesChildrenFromTheMiddleOfTheirParent) {
  const auto layout = open(
      {.nodes = {
           {.kind = Kind::Button,
            .name = "buy ",
            .at = {300, 200},
            .size = {100, 40},
            .enabled = false},
           {.kind = Kind::Box, .parent = 0, .name = "dot", .at = {10, 0}, .size = {2, 2}},
           {.kind = Kind::Scroll, .size = {200, 100}, .contentHeight = 900},
           {.kind = Kind::Box, .parent = 2, .name = "first", .at = {0, -10}, .size = {20, 20}}}});
  EXPECT_FALSE(dynamic_cast<Button&>(*layout->find("buy ")).enabled());
  // The child's (10, 0) counts from the button's middle at (300, 200), not from its corner, which
  // gives (310, 200).
  EXPECT_EQ(layout->find("dot")->boxInScene().middle(), (Point{310, 200}));
  // In a scroll the child counts from the middle of the top edge. The view is 100 high around y 0,
  // so its top is at 50. The child's middle is then at 50 - 10 = 40, and its 20 high box starts at
  // 30. The content height of 900 does not shift it.
  EXPECT_EQ(layout->find("first")->boxInScene(), (Rect{-10, 30, 20, 20}));
}

TEST_F(LayoutTest, ReadsAFileOnceAndGivesEachCopyItsOwnNodes) {
  const auto first = open(slider(Timing::Timeline));
  // The stored bytes are now useless, so the second copy can only come from what was kept in
  // memory at the first read.
  runtime.put("1.csb", "gone");
  const auto second = create<Layout>("1.csb");
  first->play(30);
  // play(30) sets the pose at once, with no frame in between: 100 + 60 * 30 / 60 = 130. The second
  // copy stays at 100 because the two share data but not nodes.
  EXPECT_EQ(x(first), 130);
  EXPECT_EQ(x(second), 100);
}

TEST_F(LayoutTest, PlaysOncePausesAndLoops) {
  const auto layout = open(slider(Timing::Timeline));
  int ends = 0;
  layout->onLastFrame([&] { ++ends; });
  runtime.run(0.5);
  // A timeline does not start until play() is called.
  EXPECT_EQ(x(layout), 100);

  layout->play();
  runtime.run(0.5);
  layout->pause();
  runtime.run(1);
  // Half a second is 30 frames, so the node got to 130, and the paused second added nothing.
  EXPECT_NEAR(x(layout), 130, 0.01);

  // From frame 45 only 15 frames are left. The pose then holds at frame 60 and the end is reported
  // once, although the run goes on for much longer.
  layout->play(45);
  runtime.run(1);
  EXPECT_EQ(x(layout), 160);
  EXPECT_EQ(ends, 1);

  layout->play(0, Layout::Repeat::Loop);
  runtime.run(2.25);
  // 2.25 seconds are 135 frames: two whole passes and 15 frames of a third, hence 100 + 15. Each
  // finished pass reports an end, which adds 2 to the earlier 1.
  EXPECT_NEAR(x(layout), 115, 0.1);
  EXPECT_EQ(ends, 3);
}

TEST_F(LayoutTest, LoopsAndEntrancesRunUnasked) {
  const auto looping = open(slider(Timing::Loop));
  const auto entering = open(slider(Timing::Entrance));
  runtime.run(1.5);
  // After 90 frames the loop is at frame 30 of its second pass, while the entrance has stopped on
  // its last key.
  EXPECT_NEAR(x(looping), 130, 0.1);
  EXPECT_EQ(x(entering), 160);

  entering->find("dot")->setX(5);
  // The layout is visible already, so this is no change and must not restart the entrance. A
  // finished entrance also leaves the position alone, so the 5 survives the next frame.
  entering->setVisible(true);
  runtime.step();
  EXPECT_EQ(x(entering), 5);
  entering->setVisible(false);
  // Going from hidden to visible does restart it, and the first pose is set at once, before a
  // frame can show the old one.
  entering->setVisible(true);
  EXPECT_EQ(x(entering), 100);
}

TEST_F(LayoutTest, KeysWorkOnTheRestingPose) {
  const auto track = [](Channel channel, float from, float to, KeyEase ease = {}) {
    // The ease belongs to the key being approached, so it shapes the way from frame 10 to frame
    // 30.
    return LayoutTrack{.channel = channel, .keys = {{10, {}, {from, from}}, {30, ease, {to, to}}}};
  };
  const auto layout = open(
      {.lastFrame = 40,
       .nodes = {{.name = "dot", .scale = {2, 4}, .rotation = 10, .tint = {0, 0, 0, 200}}},
       .tracks = {track(Channel::Scale, 0, 1), track(Channel::Opacity, 1, 0),
                  track(Channel::Rotate, 5, 90, KeyEase::Step), track(Channel::Visible, 0, 1)}});
  const Node& dot = *layout->find("dot");
  layout->play(20);
  // Frame 20 is halfway between the keys. Scale and opacity multiply the resting values: (2, 4) *
  // 0.5 and 200 * 0.5. Rotation is added to them, and Step holds the first key, so it is 10 + 5.
  // Visibility has not switched on yet.
  EXPECT_EQ(dot.scale(), (Point{1, 2}));
  EXPECT_EQ(dot.opacity(), 100);
  EXPECT_EQ(dot.rotation(), 15);
  EXPECT_FALSE(dot.visible());
  layout->play(30);
  // On the key itself the step is taken: 10 + 90 = 100.
  EXPECT_EQ(dot.rotation(), 100);
  EXPECT_TRUE(dot.visible());
}

TEST_F(LayoutTest, CaptionsFollowTheLanguageUntilTheGameWritesItsOwn) {
  layouts().setCaptions([](unsigned id) { return "en" + std::to_string(id); }, "round");
  const auto layout = open({.nodes = {{.kind = Kind::Text, .name = "fixed", .caption = 7},
                                      {.kind = Kind::Text, .name = "taken", .caption = 8}}});
  auto& fixed = dynamic_cast<TextBox&>(*layout->find("fixed"));
  auto& taken = dynamic_cast<TextBox&>(*layout->find("taken"));
  EXPECT_EQ(fixed.text(), "en7");
  // Text set by the game cuts this box off from its caption, so the language change below must
  // leave it alone.
  taken.setText("3:00");

  // Replacing the captions reaches boxes that exist already, without loading the layout again.
  layouts().setCaptions([](unsigned id) { return "ja" + std::to_string(id); }, "");
  EXPECT_EQ(fixed.text(), "ja7");
  EXPECT_EQ(fixed.style().font, "");
  EXPECT_EQ(taken.text(), "3:00");
}

TEST_F(LayoutTest, AMissingLayoutIsEmptyButStillEnds) {
  const auto layout = runtime.scene().add(create<Layout>("none.csb"));
  // The listener removes the very layout that is calling it, which has to work while the end is
  // being reported.
  layout->onLastFrame([&] { layout->detach(); });
  layout->play();
  runtime.step();
  EXPECT_FALSE(layout->inScene());
  EXPECT_THAT(misses(), testing::Contains("layout:none.csb"));
}

TEST(LayoutFileTest, RefusesDamagedBytes) {
  const std::string bytes = encodeLayout(slider(Timing::Loop));
  ASSERT_TRUE(decodeLayout(bytes));
  // Tries one flipped bit in every byte and every shorter length, starting with no bytes at all.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string flipped = bytes;
    flipped[i] ^= 0x40;
    EXPECT_FALSE(decodeLayout(flipped)) << i;
    EXPECT_FALSE(decodeLayout(bytes.substr(0, i))) << i;
  }

  // These bytes are freshly encoded, so the refusal must come from the content: a node that is its
  // own parent, a coordinate that is not a number, a track for node 1 where only node 0 exists, a
  // period of zero, and a track without keys.
  void (*const faults[])(LayoutData&) = {[](LayoutData& data) { data.nodes[0].parent = 0; },
                                         [](LayoutData& data) { data.nodes[0].at.x = NAN; },
                                         [](LayoutData& data) { data.tracks[0].node = 1; },
                                         [](LayoutData& data) { data.tracks[0].period = 0; },
                                         [](LayoutData& data) { data.tracks[0].keys.clear(); }};
  for (const auto& fault : faults) {
    LayoutData data = slider(Timing::Loop);
    fault(data);
    // The pointer difference prints the index of the fault that got through.
    EXPECT_FALSE(decodeLayout(encodeLayout(data))) << &fault - faults;
  }
}

}  // namespace
}  // namespace engine
