/*
 * Tests text from line breaking up to drawn labels and typed input. The line-break cases need no
 * font, since they give each letter a width of 1. The label cases share a fixture with a 200 by
 * 200 view and a label in its middle; they capture a frame and measure the lit pixels with ink().
 * The last case drives a text field through the director's keyboard calls.
 */
#include <gmock/gmock.h>

#include "engine/base/Misses.h"
#include "engine/graphics/Display.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color Red = Color::hex(0xff0000);
// These pick a face within the font collection cjk.ttc.
constexpr int Japanese = 0;
constexpr int Chinese = 2;

TEST(LineBreaks, FollowTheRulesOfEachScript) {
  // Closing marks may not start a line and opening marks may not end one. At width 5 the full stop
  // would start the second line, so the character before it moves down as well. Spaces at a break
  // vanish, a number keeps its percent sign, Korean breaks at spaces, and malformed UTF-8 bytes
  // are dropped.
  const struct {
    std::string_view text;
    float width;  // in letters
    std::u32string_view lines;
    // By default a word wider than the line stays whole and sticks out, as the eleven letters of
    // "supermarket" do at width 5; Split cuts it into fives.
    LongWords longWords = LongWords::StickOut;
  } cases[] = {
      {"buy  a new shelf", 5, U"buy|a new|shelf"},
      {"one\n\ntwo \n", 9, U"one||two"},
      {"daily sign-in", 11, U"daily sign-|in"},
      {"a supermarket b", 5, U"a|supermarket|b"},
      {"a supermarket b", 5, U"a|super|marke|t b", LongWords::Split},
      {"상품을 진열하세요", 6, U"상품을|진열하세요"},
      {"商品卖完了。请补货", 5, U"商品卖完|了。请补货"},
      {"售价提高120%了", 6, U"售价提高|120%了"},
      {"この店「ショップ」", 4, U"この店|「ショッ|プ」"},
      {"a\xff\xe4\xb8 b\x80", 9, U"a b"},
  };
  for (const auto& [text, width, expected, longWords] : cases) {
    std::vector<Letter> letters;
    for (const char32_t character : decodeUtf8(text)) letters.push_back({character, nullptr, 1});
    std::u32string lines;
    for (const Line& line : breakLines(letters, width, longWords)) {
      // An empty line shows up as two bars in a row, and a surplus line at the end would leave a
      // trailing bar.
      if (!lines.empty()) lines += U'|';
      for (const Letter& letter : line.letters) lines += letter.character;
    }
    EXPECT_EQ(lines, expected) << text;
  }
}

struct LabelTest : testing::Test {
  support::TestRuntime runtime{support::TestRuntime::Data::Baked, {200, 200}};
  std::shared_ptr<Label> label = runtime.scene().add(create<Label>());

  LabelTest() {
    fonts().define("rounded", {"Fonts/rounded.ttf"});
    fonts().setFallback({"Fonts/cjk.ttc", Japanese});
    label->setStyle(
        {.font = "rounded", .size = 40, .across = Align::Middle, .down = Align::Middle});
    label->setPosition({100, 100});
  }

  // The box around the pixels in which a channel is lit.
  static Rect ink(const Bitmap& shot, std::uint8_t Color::*channel = &Color::r) {
    // The bounds start inside out so that the first lit pixel sets all four. With nothing lit, the
    // box keeps a negative size.
    int left = shot.width, right = 0, bottom = shot.height, top = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // Bitmap rows run from the top down while y runs upwards, hence the flip. The threshold
        // leaves out faint edge pixels.
        if (shot.at(x, shot.height - 1 - y).*channel < 100) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        bottom = std::min(bottom, y);
        top = std::max(top, y + 1);
      }
    }
    return {float(left), float(bottom), float(right - left), float(top - bottom)};
  }
};

TEST_F(LabelTest, EveryScriptSitsInTheMiddleOfItsBox) {
  Display display;
  label->setSize({180, 80});
  for (const char* text : {"HOME", "2048", "상점", "商店", "お店"}) {
    label->setText(text);
    const Rect box = ink(display.capture());
    // This must be checked as well: in a blank 200 by 200 frame the box would be 200 - 200 / 2 =
    // 100 at its middle and pass the two checks below.
    EXPECT_GT(box.height, 25) << text;
    EXPECT_NEAR(box.middle().x, 100, 2) << text;
    EXPECT_NEAR(box.middle().y, 100, 2) << text;
  }
}

TEST_F(LabelTest, TooLongATextWrapsOrShrinksIntoItsBox) {
  Display display;
  label->setSize({120, 50});
  for (const char* text : {"Chilled drinks sell for more", "1,234,567,890,123,456,789",
                           "冰镇饮料售价提高，可以多陈列一种商品。"}) {
    label->setText(text);
    const Rect box = ink(display.capture());
    EXPECT_THAT(box.width, testing::AllOf(testing::Gt(80), testing::Le(122))) << text;
    EXPECT_LE(box.height, 52) << text;
  }

  label->setText("one two three");
  // A height of 0 lets the text decide: three lines of 48 at font size 40. Without wrapping, the
  // single line has to shrink to the width of 120, which brings it well under 48.
  label->setSize({120, 0});
  EXPECT_NEAR(label->size().height, 3 * 48, 0.1);
  TextStyle oneLine = label->style();
  oneLine.wraps = false;
  label->setStyle(oneLine);
  EXPECT_LT(label->size().height, 30);
}

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndNeverCoversOne) {
  Display display;
  label->setText("HHH");
  const Bitmap plain = display.capture();
  TextStyle style = label->style();
  style.outline = 10;
  style.outlineColor = Red;
  style.drop = 5;
  label->setStyle(style);
  const Bitmap outlined = display.capture();

  for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
    // The outline colour has no green in it, so the green channel shows the letters alone and must
    // match the plain frame at every pixel.
    ASSERT_NEAR(outlined.pixels[i].g, plain.pixels[i].g, 8);
  }
  const Rect letters = ink(plain);
  // An outline of 10 on both sides adds up to 20 in width; below, the drop of 5 comes on top of
  // it, for up to 15.
  EXPECT_NEAR(ink(outlined).width, letters.width + 19, 2);
  EXPECT_NEAR(ink(outlined).y, letters.y - 14.5, 1);
  EXPECT_EQ(display.drawCalls(), 1);
}

TEST_F(LabelTest, TheFallbackSuppliesWhatAFontLacksAndMayChange) {
  label->setText("é骨\U0001F9C0");
  // Only the last character is in neither font. It is reported before any display exists.
  EXPECT_THAT(misses(), ElementsAre("glyph:U+1F9C0"));

  Display display;
  const Bitmap japanese = display.capture();
  // The two faces draw this ideograph differently, and the label must pick up the new one without
  // its text being set again.
  fonts().setFallback({"Fonts/cjk.ttc", Chinese});
  EXPECT_TRUE(display.capture().pixels != japanese.pixels);
}

TEST_F(LabelTest, TextSurvivesAFullCacheAndANewDisplay) {
  label->setScale(5);
  label->setText("A");
  // This display lasts for one statement, so the later frames come from a new one.
  const Bitmap first = Display().capture();

  Display display;
  for (int i = 0; i < 256; ++i) {
    // Spells U+5000 to U+50FF in UTF-8, 256 different large glyphs to crowd the cache; i = 65
    // gives the bytes e5 81 81, which is U+5041.
    label->setText({'\xe5', char(0x80 + i / 64), char(0x80 + i % 64)});
    display.draw();
  }
  label->setText("A");
  EXPECT_EQ(ink(display.capture()), ink(first));
  EXPECT_GT(ink(first).height, 100);
}

TEST_F(LabelTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
  const auto field = runtime.scene().add(create<TextField>("Your name"));
  const float placeholderWidth = field->size().width;
  director().typeText("lost");
  field->attachKeyboard();
  // Backspace on an empty field must do no harm. The later one removes a whole syllable, not one
  // of its three bytes, and Enter gives up the keyboard, so the final typing is lost.
  director().releaseKey(Key::Backspace);
  director().typeText("a상점");
  director().releaseKey(Key::Backspace);
  director().releaseKey(Key::Enter);
  director().typeText("lost");
  EXPECT_EQ(field->text(), "a상");
  EXPECT_LT(field->size().width, placeholderWidth);
}

}  // namespace
}  // namespace engine
