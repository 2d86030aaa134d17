/*
 * Bakes pictures, sheets and skeletons from small sources and checks the pixels, either in the
 * baked files or as the engine draws them. Tiny bitmaps are turned into one letter a pixel, so a
 * whole picture fits into a short string. The last part poses a skeleton and samples single points
 * of the screen at chosen times. Sources that can't be drawn must stop the bake at the right file
 * and line.
 */
#include "bake/Content.h"
#include "bake/pictures/Pixels.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Sheet.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/system/Files.h"

namespace bake {
namespace {

using engine::Color;
using engine::Rect;

// A tile of 2 x 2: a red pixel at the top left, and a hidden green one beside it.
const Content::Files Pieces = {
    {"art/tile.svg", R"(<svg viewBox="0 0 2 2">
       <g id="arm"><rect class="wood top" fill="#f00" width="1" height="1"/></g>
       <rect id="cap" display="none" fill="#0f0" x="1" width="1" height="1"/></svg>)"},
    {"art/shine.svg", R"svg(<svg viewBox="0 0 2 2">
       <linearGradient id="g"><stop stop-color="${color}"/></linearGradient>
       <rect fill="url(#g)" width="1" height="1"/></svg>)svg"},
    {"art/blue.css", "/* cold */ .wood, .trim { fill: #00f !important }"},
    {"art/broken.svg", "<svg>\n<g>\n</svg>"},
    {"art/self.svg", "<svg viewBox='0 0 1 1'><piece svg='self.svg'/></svg>"},
};

// A letter for each pixel, row by row.
std::string lettersOf(const Bitmap& bitmap) {
  std::string letters;
  for (const Color& p : bitmap.pixels) {
    // The first match wins: less than half opaque gives a dot, then red goes before green and
    // green before blue, so yellow reads as r and dark colours as k.
    letters += p.a < 128 ? '.' : p.r > 128 ? 'r' : p.g > 128 ? 'g' : p.b > 128 ? 'b' : 'k';
  }
  return letters;
}

TEST(Pictures, AreSkinnedPosedAndComposed) {
  // Four letters are the top row and then the bottom row. In the first case the style sheet turns
  // the red pixel blue and the hidden green one is shown, hence "bg..". In the fifth the turn
  // comes before the shift, which puts the pixel at the bottom left. The sixth cuts the view to
  // one row and doubles its width, so its letters are a single row of four.
  const std::pair<std::string, std::string> cases[] = {
      {"svg: TILE, css: 'art/blue.css', show: 'cap'", "bg.."},
      {"svg: TILE, css: 'art/blue.css', fill: {top: '#0f0'}, mirror: true", ".g.."},
      {"svg: TILE, css: '#arm .wood {fill: #00f} #cap .wood, .woo {fill: #0f0}'", "b..."},
      {"svg: TILE, pose: {arm: 'translate(0 1)'}, recolor: {'#f00': '#00f'}", "..b."},
      {"svg: TILE, css: '#arm { transform: translate(1px, 1px) rotate(90deg) }'", "..r."},
      {"svg: TILE, view: [0, 0, 2, 1], scale: [2, 1]", "rr.."},
      {"fill: {wood: '#0f0'}, layers: [TILE, {svg: TILE, at: [1, 1], fill: {wood: '#00f'}}]",
       "g..b"},
      {R"def(view: [0, 0, 2, 2], draw: `<piece svg="art/shine.svg" color="#f00"/>
          <piece of="{svg: 'art/shine.svg'}" color="#00f" transform="translate(1)"/>
          <piece svg="${TILE}" fill="wood: #0f0" transform="translate(0 1)"/>`)def",
       "rbg."},
  };
  const Content content(Pieces);
  for (const auto& [members, letters] : cases) {
    // Replaces the source of the case before, so the same folder and the same x.png serve for the
    // whole list.
    content.put("a.def", "let TILE = 'art/tile.svg'  image 'x.png': {" + members + "}");
    content.bake();
    EXPECT_EQ(lettersOf(*decodePng(*content.baked("x.png"))), letters) << members;
  }
}

TEST(Pictures, AnEmojiComesOutInColourInsideItsOutline) {
  const Content content(
      Content::Files{{"a.def", "image 'x.png': {emoji: '🍎', outline: 4, outlineColor: '#00f'}"}});
  content.bake();
  const Bitmap apple = *decodePng(*content.baked("x.png"));
  // Looks at a single row of pixels: clear, blue outline, at least 40 red pixels without a gap,
  // outline, clear.
  EXPECT_THAT(lettersOf(cropped(apple, {0, 44, apple.width, 1})),
              testing::MatchesRegex("\\.*b+r{40,}b+\\.*"));
}

TEST(Pictures, TheEngineFindsThemWhereTheyWereDrawn) {
  const Content content(Content::Files{{"a.def", R"(
    let DOT = {view: [0, 0, 20, 20], draw: '<rect x="2" y="4" width="4" height="2"/>'}
    sheet 's': {dot: DOT, moved: DOT + {at: [10, 0]}, blank: {view: [0, 0, 9, 9]}}
    sheet 's': {panel: DOT + {slices: [1, 2, 3, 4]}}
    sheet 'empty': {})"}});
  content.bake();
  auto& pictures = engine::pictures();
  // The two statements for 's' add to one sheet, so dot and panel are both found after this one
  // call.
  ASSERT_TRUE(pictures.addSheet("Img/s.plist"));
  EXPECT_TRUE(pictures.addSheet("Img/empty.plist"));

  const auto dot = pictures.find("dot");
  EXPECT_EQ(dot->size, (engine::Size{20, 20}));
  // The drawing counts from the top and the engine from the bottom: the rectangle from 4 to 6 ends
  // at 20 - 6 = 14. The clear border takes half a unit on each side, which gives 13.5 and makes 4
  // x 2 into 5 x 3.
  EXPECT_EQ(dot->trimmed, (Rect{1.5, 13.5, 5, 3}));  // with a clear pixel all round
  EXPECT_EQ(pictures.find("moved")->trimmed.x, 11.5);
  EXPECT_EQ(pictures.find("moved")->texture, dot->texture);
  // Nothing is drawn in it, yet it keeps the size of its view.
  EXPECT_EQ(pictures.find("blank")->size, (engine::Size{9, 9}));
  const auto panel = pictures.find("panel");
  // A picture with slices isn't trimmed, since its slices are measured from the edges of the whole
  // view.
  EXPECT_EQ(panel->trimmed, (Rect{0, 0, 20, 20}));
  EXPECT_THAT(panel->slices, testing::FieldsAre(1, 2, 3, 4));
}

TEST(Pictures, PackedOnesKeepApartAndRepeatTheirEdges) {
  // The sizes run through widths of 1 to 23 and heights of 1 to 17; number 10 is 2 x 17. The
  // number is also the red value, so a pixel tells which picture it belongs to, and 200 still fits
  // into a byte.
  const Content content(Content::Files{{"a.def", R"def(sheet 's': {for i in 1..200 (i): {
    view: [0, 0, 1 + i * 7 % 23, 1 + i * 5 % 17], tile: true,
    draw: '<rect width="99" height="99" fill="rgb(${i},0,0)"/>'}})def"}});
  content.bake();
  const auto sheet = engine::Sheet::parse(*content.baked("Img/s.plist"));
  ASSERT_EQ(sheet->pictures.size(), 200u);
  const Bitmap texture = *decodePng(*content.baked("Img/s.png"));
  for (const auto& [name, picture] : sheet->pictures) {
    const int i = std::stoi(name);
    const Rect r = picture.region;
    // One pixel more on every side. The border must have the picture's own colour, so that smooth
    // scaling doesn't mix in a neighbour or a clear pixel.
    const Area bordered{int(r.x) - 1, int(r.y) - 1, int(r.width) + 2, int(r.height) + 2};
    ASSERT_THAT(cropped(texture, bordered).pixels,
                testing::Each(Color{std::uint8_t(i), 0, 0, 255}));
  }
}

TEST(Pictures, LookTheSameFromThePixelPackAsFromTheWholeSheet) {
  Content content(Content::Files{{"a.def", R"(sheet 's': {for i in 1..3 (i): {
    view: [0, 0, 20 * i, 30], draw: '<circle cx="${9 * i}" r="25" fill="#${3 * i}af" opacity=".6"/>'}})"}});
  content.bake();
  engine::Display display;
  const auto look = [&] {
    // Forgets the pictures of the look before, so that the sheet is loaded anew from whatever
    // files are there now.
    engine::pictures().clear();
    engine::pictures().addSheet("Img/s.plist");
    engine::Scene& scene = content.runtime().scene();
    scene.detachChildren();
    for (int i = 1; i <= 3; ++i) {
      const auto sprite = scene.add(engine::create<engine::Sprite>(std::to_string(i)));
      sprite->setPosition({130.f * i, 50});
      sprite->setScale(2);
    }
    return display.capture().pixels;
  };
  // Tells which way the pictures were loaded: from the pack they have a texture each, from the
  // whole sheet they share one.
  const auto ownTextures = [] {
    return engine::pictures().find("1")->texture != engine::pictures().find("2")->texture;
  };
  const auto packed = look();
  EXPECT_TRUE(ownTextures());

  // Cuts the pack down to 30 bytes, too few for its pixels, which makes the engine fall back on
  // the whole sheet.
  std::filesystem::resize_file(engine::files().resolve("Img/s.pixels"), 30);
  // Compared inside EXPECT_TRUE, so that a failure doesn't print the pixels of two whole screens.
  EXPECT_TRUE(look() == packed);
  EXPECT_FALSE(ownTextures());
}

TEST(Pictures, BadOnesStopTheBake) {
  // The pieces are baked along with these sources. A mistake inside an SVG is reported at its own
  // file and line, as with shine.svg, whose color nobody supplies here. Slices of 2 from both
  // sides ask for 4 units of a tile that is 2 wide.
  expectFailures(
      {
          {"sheet 's': {\na: 'none.svg'}", "a.def:2: there is no file"},
          {"sheet 's': {a: 'art/broken.svg'}", "art/broken.svg:3: bad SVG"},
          {"sheet 's': {a: 'art/shine.svg'}", "art/shine.svg:2: nothing is called color"},
          {"sheet 's': {a: 'art/self.svg'}", "art/self.svg:1: this picture includes itself"},
          {"sheet 's': {a: {svg: 'art/tile.svg',\nmiror: true}}", "a.def:2: \"miror\" is none of"},
          {"sheet 's': {a: {svg: 'art/tile.svg', slices: 2}}", "a.def:1: the slices are wider"},
          {"sheet 's': {a: 'art/tile.svg'}\nsheet 't': {a: 'art/tile.svg'}",
           "a.def:2: a is already drawn at a.def:1"},
          {"sheet 's': {a: {view: [0, 0, 2048, 1], tile: true}}",
           "a.def:1: the pictures don't fit"},
      },
      Pieces);
}

TEST(Skeletons, ArePosedAsTheirSourceSays) {
  Content content(Content::Files{{"a.def", R"(skeleton 'fx/arm': {
    pictures: {
      bar: {view: [0, -20, 120, 30], pivot: [0, 0],
            draw: '<rect x="60" y="-5" width="40" height="10" fill="#fff"/>'},
      pad: {view: [0, 0, 20, 20], draw: '<rect width="20" height="20" fill="#00f"/>'},
    },
    animations: {swing: {}},
    bones: [
      {name: 'root', at: [200, 200], keys: {swing: {rotate: [[0, 0], [1, 180]]}}},
      {parent: 'root', picture: 'bar', tint: '#f00', blend: 'add', z: 1},
      {parent: 'root', x: 90, keys: {swing: {picture: [[0, null], [.4, 'pad'], [.9, null]]}}},
    ]})"}});
  content.bake();
  engine::Display display;
  const auto arm = content.runtime().scene().add(
      engine::create<engine::Skeleton>(engine::loadSkeleton("fx/arm.json", "fx/arm.atlas")));
  const auto colorAt = [&](int x, int y) {
    const engine::Bitmap frame = display.capture();
    // Counts y from the bottom, as the scene does, while the rows of a bitmap start at the top. So
    // y must be at least 1: 0 would be one row past the end.
    return frame.at(x, frame.height - y);
  };
  const Color background = colorAt(0, 1);
  // The bar is blended by addition, so its colours come out as expected on black alone.
  ASSERT_EQ(background, engine::Black);

  arm->play("swing", false);
  // The root is at (200, 200) and the bar is drawn from 60 to 100 along it, that is from 260 to
  // 300. So 290 shows it, white tinted red, and 250 is still empty.
  EXPECT_EQ(colorAt(290, 200), Color::hex(0xff0000));
  EXPECT_EQ(colorAt(250, 200), background);
  // Halfway between the keys for 0 and 180 degrees. The bar now points down and covers 140 to 100.
  // The pad sits 90 along the root and is shown from 0.4 to 0.9, so the point at 110 has red plus
  // blue and the one at 130 just red.
  arm->update(0.5f);  // a quarter turn clockwise, and the bar adds its light to the pad
  EXPECT_EQ(colorAt(200, 130), Color::hex(0xff0000));
  EXPECT_EQ(colorAt(200, 110), Color::hex(0xff00ff));
  // Far beyond the last key at 1: the root stays at 180 degrees with the bar to the left, and the
  // pad has been gone since 0.9, so the red is pure.
  arm->update(9);  // the last pose stays
  EXPECT_EQ(colorAt(110, 200), Color::hex(0xff0000));
}

TEST(Skeletons, BadOnesStopTheBake) {
  const auto withBone = [](const std::string& bone) {
    return "skeleton 's': {pictures: {}, animations: {a: {}}, bones: [\n" + bone + "]}";
  };
  // A parent has to stand earlier in the list, so a bone can't name itself. The times of the keys
  // may not go back, as they do here from 1 to 0.
  expectFailures({
      {withBone("{name: 'x', parent: 'x'}"), "a.def:2: there is no earlier bone"},
      {withBone("{picture: 'x'}"), "a.def:2: there is no picture"},
      {withBone("{keys: {b: {}}}"), "a.def:2: there is no animation"},
      {withBone("{keys: {a: {x: [[1, 0], [0, 0]]}}}"), "a.def:2: keys go in order"},
      {withBone("{keys: {a: {x: [[0, 0, 'soft']]}}}"), "a.def:2: there is no easing"},
  });
}

}  // namespace
}  // namespace bake
