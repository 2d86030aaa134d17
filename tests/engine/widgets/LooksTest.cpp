/*
 * Checks how widgets look by capturing frames and finding the box that a plain colour covers. The
 * fixture defines red, green and blue pictures, so each colour stands for one picture or state.
 * Expected boxes are in scene units with y upwards and follow from the picture size of 40 by 20.
 */
#include "WidgetFixture.h"
#include "engine/graphics/Display.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FittedSprite.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Row.h"
#include "engine/widgets/TextBox.h"

namespace engine {
namespace {

constexpr Color Red = Color::hex(0xff0000);
constexpr Color Green = Color::hex(0x00ff00);
constexpr Color Blue = Color::hex(0x0000ff);

class WidgetLooksTest : public WidgetFixture {
 protected:
  WidgetLooksTest() {
    // The insets give red two end caps of 10 that do not stretch; the bar test depends on them.
    definePicture("red", {40, 20}, Red, {10, 0, 10, 0});
    definePicture("green", {40, 20}, Green);
    definePicture("blue", {40, 20}, Blue);
  }

  // The box, in scene space, around the pixels of a colour.
  Rect drawnIn(Color color) {
    const Bitmap frame = display.capture();
    int left = frame.width, right = 0, low = frame.height, high = 0;
    for (int row = 0; row < frame.height; ++row) {
      for (int x = 0; x < frame.width; ++x) {
        // Only exact matches count, so blended edge pixels are left out.
        if (frame.at(x, row) != color) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        low = std::min(low, frame.height - row - 1);
        high = std::max(high, frame.height - row);
      }
    }
    // A match makes right at least 1, so 0 means that the colour is nowhere in the frame.
    if (right == 0) return {};
    return {float(left), float(low), float(right - left), float(high - low)};
  }

  Display display;
};

TEST_F(WidgetLooksTest, ABarFillsItsShareButNeverLessThanItsCaps) {
  const auto bar = show(create<LoadingBar>("red", Size{200, 20}), {200, 110});
  // One percent of 200 would be 2, but the two caps need 20. Values beyond either end are clamped,
  // and NaN counts as empty.
  const std::pair<float, float> widths[] = {{50, 100}, {1, 20},  {250, 200},     {0, 0},
                                            {-5, 0},   {NAN, 0}, {INFINITY, 200}};
  for (const auto& [percent, width] : widths) {
    bar->setPercent(percent);
    EXPECT_NEAR(drawnIn(Red).width, width, 2) << percent;
  }
}

TEST_F(WidgetLooksTest, ARingFillsClockwiseFromTheTop) {
  show(create<LoadingBar>("red", Size{40, 20}, LoadingBar::Fill::Ring), {200, 200})->setPercent(25);
  // The picture spans 180 to 220 across and 190 to 210 up, so the first quarter is its upper right
  // part.
  EXPECT_EQ(drawnIn(Red), (Rect{200, 200, 20, 10}));
}

TEST_F(WidgetLooksTest, AButtonShowsItsStateAndGivesItsTextItsColourBack) {
  fonts().setFallback({"Fonts/rounded.ttf"});
  constexpr Color Yellow = Color::hex(0xffff00);
  const auto button = show(create<Button>(), {200, 200});
  button->setPictures("red", "green", "blue");
  const auto text = button->add(create<TextBox>("I", TextStyle{.font = "", .size = 80}));
  // Moves the text clear of the button, so that it cannot hide part of the colours measured here.
  text->setY(200);
  EXPECT_EQ(drawnIn(Red), button->boxInScene());

  finger(TouchPhase::Began, {200, 200});
  EXPECT_FALSE(drawnIn(Green).size().empty());

  button->setEnabled(false);
  // A colour set while the button is disabled is remembered but not shown; enabling the button
  // brings it out.
  text->setColor(Yellow);
  EXPECT_EQ(drawnIn(Blue), button->boxInScene());
  EXPECT_EQ(drawnIn(Yellow), Rect{});
  button->setEnabled(true);
  EXPECT_FALSE(drawnIn(Yellow).size().empty());
}

TEST_F(WidgetLooksTest, ARowCentresWhatIsVisibleAndShrinksWhatIsTooWide) {
  const auto row = show(create<Row>(Size{100, 20}, 10), {200, 200});
  row->add(create<Sprite>("red"));
  row->add(create<Sprite>("green"))->setVisible(false);
  const auto last = row->add(create<Sprite>("blue"));
  // The hidden sprite takes neither room nor a gap: 40 + 10 + 40 = 90, centred on 200, starts at
  // 155 and puts blue at 205.
  EXPECT_EQ(drawnIn(Red).x, 155);
  EXPECT_EQ(drawnIn(Blue).x, 205);

  // Blue is now 150 wide and the row 40 + 10 + 150 = 200, twice its room, so everything shrinks by
  // half and fills 150 to 250.
  last->setScale({3.75f, 1});
  EXPECT_NEAR(drawnIn(Red).x, 150, 1);
  EXPECT_NEAR(drawnIn(Blue).right(), 250, 2);
}

TEST_F(WidgetLooksTest, AFittedSpriteKeepsAnyPictureInItsBox) {
  definePicture("tall", {40, 160}, Green);
  const auto sprite = show(create<FittedSprite>("red", Size{20, 20}), {200, 200});
  // The width is the tighter fit: 40 by 20 is halved to 20 by 10. For the tall picture it is the
  // height, and the change of picture must fit it anew.
  EXPECT_EQ(drawnIn(Red), (Rect{190, 195, 20, 10}));
  sprite->setPicture("tall");
  EXPECT_EQ(drawnIn(Green).height, 20);
}

}  // namespace
}  // namespace engine
