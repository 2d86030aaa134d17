/*
 * Draws small scenes and reads back the pixels, to check sprites, sheets, clips, blending, draw
 * calls, offscreen pictures and texture loading. The fixture writes its test pictures into the
 * runtime's data folder and adds a sheet; place() puts a node into the scene by its lower left
 * corner, and look() captures the window and names the colour at given points. The display is
 * created at the first look, so scenes are often built before one exists. Many pictures come from
 * quarters.png, whose four colours show turns, mirroring and cuts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Misses.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Offscreen.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Texture.h"
#include "support/TestRuntime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red = Color::hex(0xff0000);
constexpr Color Green = Color::hex(0x00ff00);
constexpr Color Blue = Color::hex(0x0000ff);
constexpr Color Yellow = Color::hex(0xffff00);
constexpr int Side = 100;

// Both pictures are the whole of quarters.png, trimmed to the top right of a larger source.
constexpr auto SheetList = R"(<plist><dict><key>frames</key><dict>
  <key>plain</key><dict><key>frame</key><string>{{0,0},{40,40}}</string>
    <key>offset</key><string>{20,10}</string><key>sourceSize</key><string>{80,60}</string></dict>
  <key>turned</key><dict><key>frame</key><string>{{0,0},{40,40}}</string><key>rotated</key><true/>
    <key>slices</key><string>{{10,10},{30,30}}</string></dict>
  <key>broken</key><dict><key>frame</key><string>{{0,0},{nan</string></dict>
  </dict><key>metadata</key><dict><key>textureFileName</key><string>quarters.png</string>
  <key>density</key><real>2</real></dict></dict></plist>)";

// Red and green above, blue and yellow below.
Bitmap quarters() {
  Bitmap bitmap = Bitmap::filled(40, 40, Red);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      bitmap.at(x, y) = y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : Yellow);
    }
  }
  return bitmap;
}

struct DrawingTest : testing::Test {
  support::TestRuntime runtime{support::TestRuntime::Data::Own, {Side, Side}};
  Scene& scene = runtime.scene();
  // Declared after the runtime, so it is destroyed before it.
  std::optional<Display> display;

  DrawingTest() {
    runtime.put("Img/sheet.plist", SheetList);
    quarters().savePng(runtime.data().pathOf("Img/quarters.png"));
    Bitmap::filled(10, 10, White).savePng(runtime.data().pathOf("white.png"));
    pictures().addSheet("Img/sheet.plist");
  }

  template <class T>
  T& place(std::shared_ptr<T> node, Point corner, Node* parent = nullptr) {
    node->setAnchor({});
    node->setPosition(corner);
    return *(parent ? parent : &scene)->add(node);
  }

  // A letter for the colour at each point: red, green, blue, yellow, white, or '.' for none.
  std::string look(std::initializer_list<Point> points) {
    if (!display) display.emplace();
    const Bitmap shot = display->capture();
    std::string seen;
    for (const Point point : points) {
      // Scene y counts upwards and bitmap rows downwards: y = 5 is read from row 94.
      const Color c = shot.at(int(point.x), Side - 1 - int(point.y));
      // Red adds 1, green 2 and blue 4 to the index, so yellow is 3 and white 7. The two question
      // marks are magenta and cyan, which these tests don't expect.
      seen += ".RGYB??W"[(c.r > 127) + 2 * (c.g > 127) + 4 * (c.b > 127)];
    }
    return seen;
  }
};

struct Painter : Node {
  explicit Painter(std::function<void(Canvas&, const DrawState&)> work) : work(std::move(work)) {}
  void paint(Canvas& canvas, const DrawState& state) override { work(canvas, state); }
  std::function<void(Canvas&, const DrawState&)> work;
};

TEST_F(DrawingTest, SheetPicturesHonourTrimDensityTurnAndMirror) {
  Sprite& plain = place(create<Sprite>("plain"), {});
  place(create<Sprite>("turned"), {50, 50});
  // The source of 80 by 60 pixels is halved by the density of 2. The picture becomes 20 by 20, and
  // the halved offset moves its centre from (20, 15) to (30, 20), so it covers x 20 to 40 and y 10
  // to 30.
  EXPECT_EQ(plain.size(), (Size{40, 30}));
  EXPECT_EQ(look({{25, 25}, {35, 25}, {25, 15}, {35, 15}, {15, 15}, {25, 5}}), "RGBY..");
  // The turned picture is shown a quarter turn anticlockwise from how it is stored, so its green
  // corner comes to the top left.
  EXPECT_EQ(look({{55, 65}, {65, 65}, {55, 55}, {65, 55}}), "GYRB");
  plain.setMirrored(true);
  EXPECT_EQ(look({{5, 25}, {15, 25}, {25, 25}}), "GR.");
}

TEST_F(DrawingTest, WhatIsMissingOrDamagedIsRecordedAndDrawsNothing) {
  runtime.put("bad.plist", "<plist><dict>");
  std::filesystem::resize_file(runtime.data().pathOf("white.png"), 30);
  EXPECT_FALSE(pictures().addSheet("bad.plist"));
  for (const char* name : {"broken", "", "bad.plist", "white.png"}) place(create<Sprite>(name), {});
  EXPECT_EQ(look({{5, 5}}), ".");
  EXPECT_THAT(misses(), ElementsAre("sheet:bad.plist", "picture:broken", "picture:bad.plist",
                                    HasSubstr("white.png")));

  pictures().removeSheet("Img/sheet.plist");
  EXPECT_FALSE(pictures().find("plain"));
}

TEST_F(DrawingTest, RowsShareDrawCallsButOverlapsKeepTheirOrder) {
  // Too wide for the shared page, so it is a texture by itself.
  Bitmap::filled(2000, 10, White).savePng(runtime.data().pathOf("wide.png"));
  for (float y = 0; y < Side; y += 25) {
    place(create<Sprite>("wide.png"), {0, y}).setSize({Side, 22});
    place(create<Sprite>("turned"), {0, y});
  }
  // Lies outside the window, so its different blend mode must not cost a draw call.
  place(create<Sprite>("Img/quarters.png"), {500, 0}).setBlend(Blend::Add);
  EXPECT_EQ(look({{5, 5}, {5, 80}, {50, 80}}), "RRW");
  // Rows don't overlap, so the four wide pictures can go first in one call and the four turned
  // ones in a second.
  EXPECT_EQ(display->drawCalls(), 2);

  place(create<Sprite>("wide.png"), {}).setSize({10, 10});
  scene.add(create<ColorLayer>(Blue), -1);
  EXPECT_EQ(look({{5, 5}, {5, 15}, {50, 23}}), "WGB");
  // The new wide picture covers a turned one and can't join the earlier wide ones; with the layer
  // behind them that makes four.
  EXPECT_EQ(display->drawCalls(), 4);
}

TEST_F(DrawingTest, MorePicturesThanThePageHoldsAreAllDrawnAndTheIdleMakeRoom) {
  constexpr int Count = 70;
  static constexpr int Pixels = 500;  // the page holds 64 of these
  int decodes = 0;
  const auto show = [&](int first, int count) {
    scene.detachChildren();
    for (int i = 0; i < count; ++i) {
      const auto texture = std::make_shared<Texture>(
          Pixels, Pixels, [&decodes, shade = first + i](std::span<Color> pixels) {
            ++decodes;
            std::ranges::fill(pixels, Color{std::uint8_t(shade), 0, 0});
            return true;
          });
      const Picture picture{texture, {0, 0, Pixels, Pixels}, false, {1, 9}, {0, 0, 1, 9}};
      place(create<Sprite>(std::make_shared<Picture>(picture)), {float(i), 0});
    }
    for (int frame = 0; frame < 80; ++frame) {
      const Bitmap shot = display->capture();
      for (int i = 0; i < count; ++i) ASSERT_EQ(shot.at(i, Side - 5).r, first + i) << frame;
    }
  };
  display.emplace();
  show(1, Count);
  EXPECT_GT(display->drawCalls(), 1);
  EXPECT_EQ(decodes, Count);  // what is in use isn't thrown out, only to be decoded again

  show(101, Count / 2);
  // The first 70 are off the scene now. The 35 new ones fit into one call once those have made
  // room on the page.
  EXPECT_EQ(display->drawCalls(), 1);
}

TEST_F(DrawingTest, NestedClipsCutPicturesWithoutSqueezingThem) {
  Node& outer = place(create(), {10, 10});
  Node& inner = place(create(), {0, 15}, &outer);
  for (Node* clip : {&outer, &inner}) {
    clip->setSize({25, 40});
    clip->setClipsChildren(true);
  }
  place(create<Sprite>("Img/quarters.png"), {0, -15}, &inner).setSize({40, 50});
  place(create<Sprite>("white.png"), {80, 80});
  // The clips overlap from (10, 25) to (35, 50). The picture keeps its centre at (30, 35), so x =
  // 28 is still red; squeezed into the clip, it would already be green there.
  EXPECT_EQ(look({{28, 45}, {33, 45}, {37, 45}, {28, 52}, {28, 28}, {28, 22}, {85, 85}}),
            "RG..B.W");
}

TEST_F(DrawingTest, OpacityCascadesLightAddsAndEdgesHaveNoDarkFringe) {
  Bitmap edge = Bitmap::filled(2, 1, Transparent);
  edge.at(0, 0) = White;
  edge.savePng(runtime.data().pathOf("edge.png"));
  place(create<ColorLayer>(White, Size{Side, 10}), {});
  place(create<Sprite>("edge.png"), {}).setSize({Side, 10});

  Node& faded = place(create<ColorLayer>(Blue, Size{20, 10}), {0, 90});
  Node& half = place(create(), {}, &faded);
  half.setOpacity(128);
  place(create<Sprite>("white.png"), {}, &half).setTint(Red);
  Sprite& glow = place(create<Sprite>("white.png"), {10, 0}, &half);
  glow.setTint(Red);
  glow.setBlend(Blend::Add);

  const Bitmap shot = Display().capture();
  // Halfway between white and transparent the result must stay white; mixing in the transparent
  // pixel's own colour would leave a dark band on the layer.
  EXPECT_GE(shot.at(50, 95).r, 254);
  EXPECT_NEAR(shot.at(5, 5).r, 128, 2);
  EXPECT_NEAR(shot.at(5, 5).b, 127, 2);
  EXPECT_NEAR(shot.at(15, 5).r, 128, 2);
  EXPECT_EQ(shot.at(15, 5).b, 255);
}

TEST_F(DrawingTest, AStretchedPictureKeepsItsColoursToItsVeryEdge) {
  place(create<Sprite>("Img/quarters.png"), {}).setSize({Side, Side});
  const Bitmap shot = Display().capture();
  constexpr int Last = Side - 1;
  EXPECT_THAT((std::array{shot.at(0, 0), shot.at(Last, 0), shot.at(0, Last), shot.at(Last, Last)}),
              ElementsAre(Red, Green, Blue, Yellow));
}

TEST_F(DrawingTest, NineSliceBordersKeepTheirSize) {
  auto picture = *pictures().get("Img/quarters.png");
  picture.slices = {.left = 25, .top = 25, .right = 5, .bottom = 5};
  scene.add(create<Painter>([&](Canvas& canvas, const DrawState& state) {
    canvas.nineSlice(picture, {0, 0, Side, Side}, state);
  }));
  // The left and top borders of 25 keep their size, so the change of colour stays 20 from the
  // corner instead of moving to 50 as in a plain stretch.
  EXPECT_EQ(look({{18, 82}, {22, 82}, {18, 78}, {22, 78}, {99, 0}}), "RGBYY");
}

TEST_F(DrawingTest, AProgressTimerShowsItsShare) {
  using enum ProgressTimer::Fill;
  auto& timer = place(create<ProgressTimer>(create<Sprite>("Img/quarters.png")), {});
  const struct {
    ProgressTimer::Fill fill;
    float percent;
    const char* seen;
  } cases[] = {{Rightwards, 50, "R.B."}, {Leftwards, 50, ".G.Y"},       {Upwards, 50, "..BY"},
               {Downwards, 50, "RG.."},  {Clockwise, 70, ".GBY"},       {Clockwise, 900, "RGBY"},
               {Clockwise, -1, "...."},  {CounterClockwise, 30, "R..."}};
  // Clockwise 70 is 252 degrees from the top: it passes the corners near 45, 135 and 225 and stops
  // before the red one near 315. Values outside 0 to 100 count as the nearest end.
  for (const auto& [fill, percent, seen] : cases) {
    timer.setFill(fill);
    timer.setPercent(percent);
    EXPECT_EQ(look({{1, 38}, {38, 38}, {1, 1}, {38, 1}}), seen) << int(fill);
  }
}

TEST_F(DrawingTest, AnOffscreenPictureIsUprightAndOutlivesTheDisplay) {
  place(create<Sprite>("white.png"), {80, 80});
  place(create<Sprite>(
            renderToPicture({60, 40},
                            [](Canvas& canvas) {
                              canvas.picture(*pictures().get("turned"), {0, 0, 40, 40}, {});
                            })),
        {50, 0});
  // The second round draws with a new display, so the picture must not depend on the one it was
  // first shown with.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(look({{55, 35}, {85, 5}, {95, 5}, {85, 85}}), "GB.W");
    display.reset();
  }
}

TEST_F(DrawingTest, TheVisibleAreaFillsTheWindow) {
  director().setDesignSize({100, 50});
  place(create<Sprite>("white.png"), {25, 40});
  // The 100 by 50 design is scaled by 2 to fill the square window, which leaves x 25 to 75
  // visible. look() takes window pixels here, so the sprite of 10 covers 20.
  EXPECT_EQ(look({{2, 98}, {18, 82}, {22, 82}}), "WW.");
  EXPECT_EQ(display->pointToScene({0, 0}), (Point{25, 50}));
  EXPECT_EQ(display->pointToScene({100, 50}), (Point{75, 25}));
}

TEST(TextureLoading, AWorkerDecodesAndTheMainThreadIsAnswered) {
  const support::TempFolder folder;
  quarters().savePng(folder.pathOf("good.png"));
  quarters().savePng(folder.pathOf("cut.png"));
  std::filesystem::resize_file(folder.pathOf("cut.png"), 30);
  Runtime runtime({.home = folder.path(), .dataFolders = {folder.path()}});

  std::map<std::string, int> widths;
  for (const std::string file : {"good.png", "cut.png", "absent.png"}) {
    // The file name is copied because the answer comes after the loop has moved on.
    pictures().loadTexture(file, [&, file, main = std::this_thread::get_id()](TexturePtr texture) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      widths[file] = texture ? texture->width() : 0;
    });
  }
  // Nothing is answered before a step, and a failed load must be answered too, with null, or the
  // loop below would not end.
  EXPECT_TRUE(widths.empty());
  while (widths.size() < 3) runtime.step(0);
  EXPECT_EQ(widths, (decltype(widths){{"good.png", 40}, {"cut.png", 0}, {"absent.png", 0}}));
}

}  // namespace
}  // namespace engine
