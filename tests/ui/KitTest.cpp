/*
 * Tries the user interface kit on a headless engine, with a simulated finger in place of a player:
 * buttons, scrolling lists, menus, pages and effects. The fixture's `hold` and `release` send
 * touches to the director and `swipe` adds the time for things to settle, while the lists report
 * pressed cells by tag in `pressed`. Scene coordinates grow upwards, so a list's first row is at
 * the top of its view with the highest y. The expected positions follow from the cell size of 100
 * and the view of 200 x 300.
 */
#include <gmock/gmock.h>

#include "support/SingletonRuntime.h"
#include "ui/kit/CPage.h"
#include "ui/kit/KitEffects.h"
#include "ui/kit/UIScrollList.h"

namespace pell {
namespace {

using namespace engine;
using testing::ElementsAre;

class Kit : public testing::Test {
 protected:
  // A finger that comes down at `from` and makes one move a frame.
  void hold(Point from, Point move, int moves) {
    // Kept in the fixture, so that `release` lifts the finger where the last move left it.
    finger_ = from;
    director().touch(0, TouchPhase::Began, finger_);
    for (; moves > 0; --moves) {
      director().touch(0, TouchPhase::Moved, finger_ += move);
      runtime.step();
    }
  }
  void release() { director().touch(0, TouchPhase::Ended, finger_); }
  void swipe(Point from, Point move, int moves) {
    hold(from, move, moves);
    release();
    // Long enough for a glide or a spring back to end before a test looks at the position.
    runtime.run(5);
  }

  // A view of 200 x 300 over cells of 100 x 100.
  UIScrollList::Ptr list(int cells, bool horizontal, int columns) {
    // Without scrolling, the first cell sits at y 200, the top 100 of the view. The tag is what
    // tells the cells apart in `pressed`.
    auto made = UIScrollList::create(
        {0, 0, 200, 300}, {0, 200, 100, 100}, horizontal,
        [this](UIScrollButton& cell) { pressed.push_back(cell.tag()); }, columns);
    for (int i = 0; i < cells; ++i) made->additem(cell(i));
    return runtime.scene().add(made);
  }
  static UIScrollList::Cell cell(int tag) {
    auto made = create<UIScrollButton>();
    made->setSize({100, 100});
    made->setTag(tag);
    return made;
  }

  support::SingletonRuntime runtime;
  std::vector<int> pressed;

 private:
  Point finger_;
};

TEST_F(Kit, APressedButtonGrowsAroundItsCentre) {
  runtime.picture("face.png", {100, 40});
  const auto button = CButton::create("face.png");
  const Rect resting = button->normalImage()->boxInParent();
  button->selected();
  // The face grows by a tenth, from 100 to 110, and has to do so about its middle and not its
  // corner.
  EXPECT_FLOAT_EQ(button->normalImage()->boxInParent().width, 110);
  EXPECT_NEAR(button->normalImage()->boxInParent().middle().x, resting.middle().x, 0.01);
  button->unselected();
  EXPECT_EQ(button->normalImage()->boxInParent(), resting);
}

TEST_F(Kit, AnImageButtonDisabledWhilePressedShowsItsRestingFace) {
  const PicturePtr resting = runtime.picture("resting.png", {100, 40});
  runtime.picture("pressed.png", {100, 40});
  const auto button = CButtonImage::create("resting.png", "pressed.png", "icon.png");
  button->selected();
  button->setEnabled(false);
  // Finds the first sprite on view, since the button keeps other faces as hidden children.
  const auto shown = std::ranges::find_if(button->children(), [](const NodePtr& child) {
    return child->visible() && dynamic_cast<Sprite*>(child.get());
  });
  ASSERT_NE(shown, button->children().end());
  EXPECT_EQ((*shown)->shared<Sprite>()->picture(), resting);
  EXPECT_FLOAT_EQ((*shown)->boxInParent().width, 100);
}

TEST_F(Kit, AListComesToRestBetweenItsEnds) {
  // The range is the cells' length less the view's. 20 cells in twos are 10 rows or 1000, which
  // leaves 700 upwards in a view 300 high, or 800 sideways in one 200 wide, where scrolling counts
  // negative. Six cells make 3 rows and leave nothing.
  const struct {
    int cells;
    bool horizontal;
    Point move;
    Point rest;
  } cases[] = {{6, false, {0, 20}, {0, 0}},  // all of it fits
               {20, false, {0, 60}, {0, 700}},
               {20, false, {0, -20}, {0, 0}},
               {20, true, {-60, 0}, {-800, 0}},
               {20, true, {20, 0}, {0, 0}}};
  for (const auto& each : cases) {
    const auto cells = list(each.cells, each.horizontal, 2);
    swipe({100, 150}, each.move, 4);
    // The difference of the two addresses is the index of the case, printed on failure.
    EXPECT_LT((cells->scrollPosition() - each.rest).length(), 0.5) << &each - cases;
    cells->detach();
  }
  EXPECT_TRUE(pressed.empty());
}

TEST_F(Kit, ANearlyStillFingerPressesTheCellUnderItInsideTheViewOnly) {
  const auto cells = list(20, false, 2);
  // The finger drifts by 10 in all, which is still a press. At y 150 it is in the second row and
  // at x 160 in the second column: cell 3.
  hold({150, 150}, {5, 0}, 2);
  release();
  // Below the view, where a further row lies hidden and must not be pressed.
  runtime.tap({50, -50});
  // An index past the end scrolls to the end, so the tap in the bottom right corner meets the last
  // cell, 19.
  cells->setScrollPositionByIndex(99);
  runtime.tap({150, 50});
  EXPECT_THAT(pressed, ElementsAre(3, 19));
}

TEST_F(Kit, CellsAreFilledAsTheyComeNearAndPlacedAgainAfterAChange) {
  const auto cells = list(10, false, 1);
  EXPECT_TRUE(cells->getMenuitem(2)->initialised());
  // Three cells fill the view. The seventh is too far off to be filled until the list is scrolled
  // towards it.
  EXPECT_FALSE(cells->getMenuitem(6)->initialised());
  cells->setScrollPositionByIndex(5);
  EXPECT_TRUE(cells->getMenuitem(6)->initialised());
  EXPECT_FALSE(cells->getMenuitem(0)->inView());

  // Indices out of range go to the nearest end: -3 inserts in front and 99 removes the last cell.
  // The foreign cell removes nothing, though one of the list's own has its tag.
  cells->ItemPush(-3, cell(77));
  cells->ItemPop(99);
  cells->ItemPop(cell(5));  // not one of its own
  cells->ItemPop(1);
  EXPECT_EQ(cells->getMenuitem(0)->tag(), 77);
  EXPECT_EQ(cells->getMenuitem(1)->tag(), 1);
  EXPECT_EQ(cells->getMenuitem(1)->position().y, 100);
  cells->setScrollPositionByIndex(99);
  // Ten cells, one added and two removed, leave 9: a length of 900 less the view of 300.
  EXPECT_EQ(cells->scrollPosition().y, 600);
}

TEST_F(Kit, AListAsksForMoreOnceATouch) {
  const auto cells = list(4, false, 1);
  int asked = 0;
  cells->setScrollFunc([&](UIScrollList&) { ++asked; }, UIScrollList::Edge::BeyondEnd);
  // Pulls the list past its start, and the callback is set for the other end.
  swipe({50, 50}, {0, -20}, 3);
  EXPECT_EQ(asked, 0);
  // A pull of 320 goes well past the 100 that four cells can scroll, and stays beyond the end for
  // several frames. The callback must still come only once.
  swipe({50, 50}, {0, 40}, 8);
  EXPECT_EQ(asked, 1);
}

TEST_F(Kit, OneLoadingCellWaitsAtTheEndThatAsksForMore) {
  using enum UIScrollList::Edge;
  for (const auto& [edge, firstCellAt] : {std::pair{BeyondEnd, 0}, {BeyondStart, 1}}) {
    const auto cells = list(2, false, 1);
    const UIScrollButton* first = cells->getMenuitem(0);
    cells->setScrollFunc({}, edge);
    // Adding twice must give one loading cell. At the start edge it goes in front and moves the
    // first real cell to index 1.
    for (int i = 0; i < 2; ++i) cells->addScrollLoding("cell", "mark.png", act::rotateBy(1, 90));
    EXPECT_EQ(cells->getMenuindex(first), firstCellAt);
    EXPECT_TRUE(cells->getMenuitem(2) && !cells->getMenuitem(3));

    // The second removal finds no loading cell, and must not take a real one instead.
    for (int i = 0; i < 2; ++i) cells->removeScrollLoding();
    EXPECT_EQ(cells->getMenuindex(first), 0);
    EXPECT_TRUE(cells->getMenuitem(1) && !cells->getMenuitem(2));
  }
}

TEST_F(Kit, AListThatLeftTheScreenUnderAFingerStillWorks) {
  const auto cells = list(4, false, 1);
  hold({50, 250}, {}, 0);
  // The list leaves between the touch and its release. The lost touch must neither press a cell
  // nor block the next one, so cell 0 is reported once.
  cells->detach();
  release();
  runtime.scene().add(cells);
  swipe({50, 250}, {}, 0);
  EXPECT_THAT(pressed, ElementsAre(0));
}

TEST_F(Kit, AFreeMenuIsPressedThroughATouchMenuAndAnInputLabel) {
  const auto button = [this](int tag) {
    auto made = cell(tag);
    made->setTarget([this](MenuItem& item) { pressed.push_back(item.tag()); });
    return made;
  };
  runtime.scene().add(UITouchFree::create({button(1)}))->setPosition({50, 50});
  runtime.scene().add(UITouchMenu::create({button(2)}))->setPosition({50, 50});
  runtime.scene().add(UITouchInputLabel::CreateUI("field", "name", 0));
  swipe({60, 60}, {}, 0);
  // Added last and so on top, the layer keeps the second press from all that lies below. Hence
  // `pressed` still holds a single 1.
  runtime.scene().add(UITouchLayer::create());
  swipe({60, 60}, {}, 0);
  EXPECT_THAT(pressed, ElementsAre(1));
}

TEST_F(Kit, PagesTurnOnAFlickOrALongDragAndNeverStopHalfWay) {
  CPageController& pages = CPageController::getInstance();
  runtime.scene().add(pages.shared());
  for (int i = 0; i < 3; ++i) pages.addPage(create<CPageBasic>());
  pages.movePage(0, true);

  // The cases build on each other, each starting from the page before. A single move of 15 is a
  // flick, whereas 14 a frame is a slow drag, which turns the page at 294 but not at 280. The
  // fourth case pulls at the last page and stays there.
  const struct {
    float move;
    int moves;
    int page;
  } swipes[] = {{-15, 1, 1}, {-14, 20, 1}, {-14, 21, 2}, {-30, 2, 2}, {15, 1, 1}, {10, 30, 0}};
  for (const auto& each : swipes) {
    swipe({360, 600}, {each.move, 0}, each.moves);
    EXPECT_EQ(pages.currentPage(), each.page) << &each - swipes;
    EXPECT_FLOAT_EQ(pages.position().x, -720.f * each.page) << &each - swipes;
  }
}

TEST_F(Kit, APageResistsPastItsTopAndGlidesNoFurtherThanItsLastRow) {
  const auto page = runtime.scene().add(create<CPageBasic>());
  const NodePtr lastRow = create();
  lastRow->setY(-200);
  page->addObject(lastRow);
  page->setEnable(true);

  hold({360, 600}, {0, -20}, 4);
  // The finger has gone 80 down and the page only 40: past its top the page follows at half the
  // distance.
  EXPECT_EQ(page->pageLayer().position().y, -40);
  release();
  runtime.run(0.15);
  EXPECT_EQ(page->pageLayer().position().y, 0);

  for (int i = 0; i < 2; ++i) {
    swipe({360, 600}, {0, 50}, 2);
    // The same after both swipes: the first already brings the last row to its limit, and the
    // second can't push it further.
    EXPECT_FLOAT_EQ(lastRow->pointToScene({}).y, 300);
  }
}

TEST_F(Kit, ASearchlightHandsItsOpacityOnlyToItsSpriteChildren) {
  const auto light = runtime.scene().add(CEffectCircleLight::create("nowhere"));
  const auto glow = light->add(create<Sprite>());
  runtime.run(1.5);
  light->setOpacity(100);
  // The light's own opacity stays full. The value goes to the sprite added to it, and the children
  // it made itself keep theirs.
  EXPECT_EQ(light->opacity(), 255);
  EXPECT_EQ(glow->opacity(), 100);
  for (const NodePtr& wheel : light->children()) {
    EXPECT_EQ(wheel->opacity(), wheel == glow ? 100 : 255);
  }
}

TEST_F(Kit, EffectsLeaveNothingBehind) {
  Scene& scene = runtime.scene();
  const auto sales = scene.add(CEffectAlbaSales::create());
  const auto steam = scene.add(create<CEffectSteam>());
  // Its area leaves no room for a random place.
  const auto firework =
      scene.add(CEffectFirework::create({10, 50, 10.5f, 20}, eFIREWORK::Mixed, true, 0.2f, 3));
  sales->Start("first.png");
  firework->FireworkStart();
  // Counted with the first sales picture already up, so the second has to replace it and not join
  // it.
  const int before = Node::liveCount();

  sales->Start("second.png");
  steam->Start();
  // Started twice on purpose: the one `Stop` below has to end all of it.
  steam->Start();
  scene.add(create<CEffectMeteo>(Point{}));
  runtime.run(11);
  steam->Stop();
  // Gives the last of the steam time to go after `Stop`, before the nodes are counted again.
  runtime.run(3);
  EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace pell
