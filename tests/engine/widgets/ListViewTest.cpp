/*
 * Tests a list view of twenty items through layout, dragging, momentum, wheel, snapping and
 * drawing. The content is taller than the view, and y() tells where its bottom lies: it grows from
 * Top towards 0 as the list scrolls to its end. Each item records its index when tapped, so a test
 * can tell what lay under the finger. Motion needs frames, so the tests run the clock before they
 * look at where the list came to rest.
 */
#include "WidgetFixture.h"
#include "engine/graphics/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace engine {
namespace {

using enum TouchPhase;

class Item : public Button {
 public:
  Item() : Button({400, 100}) {}
  int paints = 0;

 private:
  void paint(Canvas&, const DrawState&) override { ++paints; }
};

// Twenty items of 100 in a view that spans (0, 0) to (400, 500).
class ListViewTest : public WidgetFixture {
 protected:
  // The position that shows the first item: the view's 500 less the content's 20 * 100.
  static constexpr float Top = -1500;

  ListViewTest() {
    fill(20);
    runtime.step();
  }

  void fill(int count) {
    for (int index = 0; index < count; ++index) {
      const auto item = create<Item>();
      item->setTapListener([this, index] { tapped.push_back(index); });
      list->append(item);
    }
  }
  float y() const { return list->contentPosition().y; }
  // The finger lifts straight after its last move, so the list keeps its speed.
  void fling(float from, float to) {
    drag({200, from}, {200, to});
    finger(Ended, {200, to});
  }

  std::shared_ptr<ListView> list = show(create<ListView>(Size{400, 500}), {200, 250});
  std::vector<int> tapped;
};

TEST_F(ListViewTest, StacksItemsFromTheTopAtOnce) {
  EXPECT_EQ(y(), Top);
  EXPECT_EQ(list->items().back()->position(), (Point{200, 50}));

  list->clear();
  list->setSpacing(10, 20, 30);
  fill(1);
  const auto first = create<Widget>(Size{200, 60});
  list->insert(0, first);
  // Content shorter than the view rests at 0 yet still hangs from the top: 500 - 20 - 60 = 420 for
  // the first item, then 420 - 10 - 100 = 310 for the next.
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(first->boxInScene(), (Rect{0, 420, 200, 60}));
  EXPECT_EQ(list->items()[1]->boxInScene(), (Rect{0, 310, 400, 100}));
}

TEST_F(ListViewTest, KeepsItsPlaceWhenItGrowsOrIsRefilledWithinAFrame) {
  list->setContentPosition({0, Top + 700});
  fill(5);
  // The place is kept as a distance from the top. Five more items move the top to -2000, and 700
  // below it is -1300.
  EXPECT_EQ(y(), Top - 500 + 700);
  list->clear();
  fill(20);
  EXPECT_EQ(y(), Top + 700);

  // Once a frame passes while the list is empty, the old place is forgotten.
  list->clear();
  runtime.step();
  fill(20);
  EXPECT_EQ(y(), Top);
}

TEST_F(ListViewTest, ADragThatStartsOnAButtonScrollsAndIsNoTap) {
  // Eight units are too few to count as a scroll, so this is a tap on item 1, 142 below the top.
  drag({200, 350}, {200, 358});
  finger(Ended, {200, 358});
  EXPECT_EQ(y(), Top);

  drag({200, 150}, {200, 350});
  EXPECT_NEAR(y(), Top + 200, 0.1);
  EXPECT_FALSE(list->items()[3]->pressed());
  runtime.run(0.5);
  finger(Ended, {200, 350});
  runtime.run(1);
  EXPECT_NEAR(y(), Top + 200, 1) << "a finger that has stopped leaves no momentum";

  runtime.tap({200, 350});
  // This point is above the view's upper edge at 500, so the item scrolled up there must not feel
  // it.
  runtime.tap({200, 550});
  EXPECT_THAT(tapped, testing::ElementsAre(1, 3));
}

TEST_F(ListViewTest, CoastsUntilAFingerCatchesIt) {
  fling(100, 300);
  runtime.run(0.2);
  const float caught = y();
  // The drag accounts for 200, so at least another 100 came from momentum.
  EXPECT_GT(caught, Top + 300);
  runtime.tap({200, 250});
  runtime.run(1);
  EXPECT_EQ(y(), caught);
  EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(ListViewTest, BouncesBackFromItsEndsAndTellsOfEachOnce) {
  std::map<ScrollEvent, int> heard;
  list->setScrollListener([&](ScrollEvent event) { ++heard[event]; });
  drag({200, 400}, {200, 200});
  // Past its end the list gives way to the finger, but by less than the 200 it was dragged.
  EXPECT_THAT(Top - y(), testing::AllOf(testing::Gt(20), testing::Lt(150)));
  finger(Ended, {200, 200});
  runtime.run(2);
  EXPECT_EQ(y(), Top);

  list->setContentPosition({0, -500});
  fling(50, 450);
  runtime.run(3);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(heard[ScrollEvent::ReachedTop], 1);
  EXPECT_EQ(heard[ScrollEvent::ReachedBottom], 1);
}

TEST_F(ListViewTest, TheWheelScrollsTheListUnderItAsFarAsItsEnd) {
  int bottoms = 0;
  list->setScrollListener(
      [&](ScrollEvent event) { bottoms += event == ScrollEvent::ReachedBottom; });
  const auto roll = [&](Point at, float notchesUp) {
    director().wheel(at, notchesUp);
    runtime.run(1);
    return y();
  };
  EXPECT_EQ(roll({600, 250}, -1), Top);

  // Centred on the origin, the cover reaches 1500 each way and so lies over the whole list.
  const auto cover = show(create<Button>(Size{3000, 3000}), {});
  EXPECT_EQ(roll({200, 250}, -1), Top) << "scrolled behind a popup";
  cover->detach();

  EXPECT_GT(roll({200, 250}, -1), Top);
  EXPECT_EQ(roll({200, 250}, -100), 0);
  EXPECT_EQ(bottoms, 1);
}

TEST_F(ListViewTest, ScrollsToAnItemWithinItsEnds) {
  list->scrollToItem(10, {0, 0.2f}, {0, 0});
  // The item's lower edge goes to a fifth of the view's height: 0.2 * 500 = 100.
  EXPECT_EQ(list->items()[10]->boxInScene().y, 100);

  const float before = y();
  // Indexes outside 0 to 19 leave the list where it is.
  list->scrollToItem(-1, {}, {});
  list->scrollToItem(20, {}, {});
  EXPECT_EQ(y(), before);

  // Centring the first item would take y to 250 - 1950 = -1700, so the two-second scroll has to
  // stop at Top.
  list->scrollToItem(0, {0, 0.5f}, {0, 0.5f}, 2);
  runtime.run(1);
  EXPECT_THAT(y(), testing::AllOf(testing::Lt(before), testing::Gt(Top)));
  runtime.run(1.1);
  EXPECT_EQ(y(), Top);
}

TEST_F(ListViewTest, SnapsAnItemToItsMiddle) {
  list->setSnapping(true);
  fling(100, 237);
  runtime.run(1);
  EXPECT_GT(y(), Top + 137);
  // An item i is in the middle when y is -1700 + 100 * i, hence a multiple of 100.
  EXPECT_EQ(std::fmod(y(), 100), 0);
}

TEST_F(ListViewTest, StillScrollsAfterBeingRefilledUnderAFinger) {
  finger(Began, {200, 250});
  // The item that took the touch is gone before the finger lifts; neither the list nor the new
  // items may go on waiting for it.
  list->clear();
  fill(20);
  finger(Ended, {200, 250});
  runtime.tap({200, 450});
  EXPECT_THAT(tapped, testing::ElementsAre(0));
  drag({200, 150}, {200, 350});
  EXPECT_NEAR(y(), Top + 200, 0.1);
}

TEST_F(ListViewTest, DrawsOnlyTheItemsNearTheView) {
  list->scrollToItem(10, {0, 0.5f}, {0, 0.5f});
  Display().draw();
  std::string drawn;
  for (const auto& item : list->items()) drawn += static_cast<Item&>(*item).paints ? '#' : '.';
  // Items 8 to 12 fill the view, and one more on either side is drawn as well.
  EXPECT_EQ(drawn, ".......#######......");
}

}  // namespace
}  // namespace engine
