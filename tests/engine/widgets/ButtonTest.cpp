/*
 * Sends touches through the director to buttons and a menu and checks which phases, taps and
 * activations come back. The button fixture records the button's phases and counts its taps.
 * Several cases put a larger button below it, at a lower z, to see whether a touch was swallowed
 * or fell through. Each finger() call also steps the runtime by a frame, so changes made between
 * two calls fall in the middle of a press.
 */
#include "WidgetFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point Inside{300, 300};
constexpr Point Outside{500, 300};

class ButtonTest : public WidgetFixture {
 protected:
  ButtonTest() {
    button->setPosition(panel->size().middle());
    button->setTouchListener([this](Widget&, TouchPhase phase) { phases.push_back(phase); });
    button->setTapListener([this] { ++taps; });
  }

  // The button is larger than its parent and overhangs it by (100 - 60) / 2 = 20 on every side,
  // which the reach test relies on.
  std::shared_ptr<Widget> panel = show(create<Widget>(Size{60, 60}), Inside);
  std::shared_ptr<Button> button = panel->add(create<Button>(Size{100, 100}));
  std::vector<TouchPhase> phases;
  int taps = 0;
};

TEST_F(ButtonTest, TapsOnlyWhenLiftedInside) {
  int events = 0;
  button->setEventListener([&](Widget&, int) { ++events; });
  // With a single frame, the drag is one Began inside and one Moved outside. Leaving only releases
  // the pressed look; the touch still belongs to the button, so coming back presses it again.
  // Lifting outside turns the end into Cancelled.
  drag(Inside, Outside, 1);
  EXPECT_FALSE(button->pressed());
  finger(Ended, Outside);
  drag(Inside, Outside, 1);
  finger(Moved, Inside);
  EXPECT_TRUE(button->pressed());
  finger(Ended, Inside);

  EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Moved, Moved, Ended));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTest, LetsTheTouchThroughWhenOutOfReach) {
  int tapsBelow = 0;
  const auto below = show(create<Button>(Size{200, 200}), Inside);
  below->setZ(-1);
  below->setTapListener([&] { ++tapsBelow; });
  const std::function<void(bool)> hindrances[] = {
      [&](bool on) { button->setEnabled(!on); }, [&](bool on) { panel->setEnabled(!on); },
      [&](bool on) { panel->setVisible(!on); }, [&](bool on) { panel->setClipsChildren(on); }};
  // At 40 from the centre, this point lies beyond the panel's half width of 30 but within the
  // button's 50. That makes clipping by the panel a hindrance too.
  const Point beyondThePanel = Inside + Point{40, 0};
  for (const auto& hinder : hindrances) {
    hinder(true);
    runtime.tap(beyondThePanel);
    hinder(false);
  }
  EXPECT_THAT(phases, IsEmpty());
  EXPECT_EQ(tapsBelow, 4);

  // With every hindrance undone the button takes the touch again, and the count below stays at one
  // tap per hindrance.
  runtime.tap(beyondThePanel);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(tapsBelow, 4);
}

TEST_F(ButtonTest, IsNotTappedOnceDisabledOrHiddenUnderTheFinger) {
  finger(Began, Inside);
  button->setEnabled(false);
  finger(Ended, Inside);
  button->setEnabled(true);
  finger(Began, Inside);
  panel->setVisible(false);
  finger(Ended, Inside);
  // Each press ends in a single Cancelled, and the finger that lifts afterwards adds no Ended.
  EXPECT_THAT(phases, ElementsAre(Began, Cancelled, Began, Cancelled));
}

TEST_F(ButtonTest, TwoFingersMakeOneTapThatNothingBelowFeels) {
  const auto below = show(create<Button>(Size{200, 200}), Inside);
  below->setZ(-1);
  below->setTapListener([] { ADD_FAILURE() << "the second finger fell through"; });
  finger(Began, Inside, 0);
  // The second finger lands while the first still holds the button. It must be swallowed without a
  // tap of its own, even though it lifts first.
  finger(Began, Inside, 1);
  finger(Ended, Inside, 1);
  finger(Ended, Inside, 0);
  EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, WorksAgainAfterLeavingTheSceneWhilePressed) {
  finger(Began, Inside);
  // The fixture's pointer keeps the panel alive off the scene. The finger lifts while it is away,
  // so the button must not come back still held by that touch.
  panel->detach();
  finger(Ended, Inside);
  show(panel, Inside);
  runtime.tap(Inside);
  EXPECT_EQ(taps, 1);
}

using MenuTest = WidgetFixture;

TEST_F(MenuTest, ActivatesTheItemThatTheFingerEndsOnAndShowsEachState) {
  std::vector<int> activated;
  const auto image = [] { return create<Widget>(Size{100, 100}); };
  const auto menu = show(create<Menu>(), {});
  const auto addItem = [&](int tag, Point position) {
    const auto item = menu->add(create<MenuItem>(image(), image(), nullptr));
    item->setPosition(position);
    // The tag is copied because the parameter is gone by the time the callback runs; the list of
    // activations outlives the taps and is held by reference.
    item->setCallback([&, tag](MenuItem&) { activated.push_back(tag); });
    return item;
  };
  const auto first = addItem(1, Inside);
  const auto second = addItem(2, Outside);

  drag(Inside, Outside);
  EXPECT_TRUE(first->normalImage()->visible());
  EXPECT_FALSE(second->normalImage()->visible());
  // The selected image replaces the normal one, so just one of the two may be visible.
  EXPECT_EQ(std::ranges::count(second->children(), true, &Node::visible), 1);
  finger(Ended, Outside);
  EXPECT_TRUE(second->normalImage()->visible());

  finger(Began, Inside);
  finger(Cancelled, Inside);
  first->setEnabled(false);
  runtime.tap(Inside);
  // The item was given no disabled image, so it goes on showing its normal one.
  EXPECT_TRUE(first->normalImage()->visible());
  EXPECT_THAT(activated, ElementsAre(2));
}

}  // namespace
}  // namespace engine
