/*
 * Checks that the sprite sheet reader turns text into rectangles, sizes, points and colours,
 * giving zeros for text it can't read, and that a sheet puts its frames into the shared picture
 * store. The bad sheets are loaded before the good one, so a frame left behind by them would show.
 */
#include <gtest/gtest.h>

#include "core/data/dormant/DataFormat.h"
#include "core/data/dormant/DataSpriteMgr.h"
#include "support/SingletonRuntime.h"

namespace pell {
namespace {

using namespace engine;

TEST(SheetReader, MalformedTextsGiveZeros) {
  EXPECT_EQ(MakeRectFromXML("{{2,4}, {30.5,-40}}"), (Rect{2, 4, 30.5f, -40}));
  EXPECT_EQ(MakeSizeFromXML("{ 7, 8 }"), (Size{7, 8}));
  // The text has to fit as a whole: "{1,2" holds both numbers but lacks its closing brace, and
  // "{1,inf}" is refused although common number parsers accept inf.
  for (const char* text : {"", "{", "{1,2", "{1}", "1,2", "{1,x}", "{1,inf}", "{{1,2},{3}}"}) {
    EXPECT_EQ(MakePointFromXML(text), Point{}) << text;
    EXPECT_EQ(MakeRectFromXML(text), Rect{}) << text;
  }

  DataFormat format;
  for (const auto& [text, rgb] : {std::pair("0xff80a0", 0xff80a0u), {"0xff8", 0u}, {"", 0u}}) {
    format.colorText = text;
    format.colordata();
    EXPECT_EQ(format.color, Color::hex(rgb)) << text;
  }
}

TEST(SheetReader, RegistersEachFrameOfASoundSheetOnly) {
  support::SingletonRuntime runtime(support::TestRuntime::Data::Baked);
  const std::string sheet = R"(<plist><dict><key>frames</key><dict>
    <key>turned</key><dict><key>frame</key><string>{{2,4},{30,40}}</string>
      <key>offset</key><string>{5,0}</string><key>rotated</key><true/>
      <key>sourceSize</key><string>{50,40}</string></dict>
    <key>plain</key><dict><key>frame</key><string>{{0,0},{8,6}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>kit.png</string></dict>
    </dict></plist>)";
  // The last 20 characters are the outer closing tags, so both frames are still complete in the
  // cut text, yet none of them may be registered.
  runtime.put("Img/cut-short.plist", sheet.substr(0, sheet.size() - 20));
  runtime.put("Img/whole.plist", sheet);

  EXPECT_FALSE(DataSpriteMgr::loadPLIST("Img/absent.plist"));
  EXPECT_FALSE(DataSpriteMgr::loadPLIST("Img/cut-short.plist"));
  EXPECT_FALSE(pictures().find("turned"));

  ASSERT_TRUE(DataSpriteMgr::loadPLIST("Img/whole.plist"));
  const PicturePtr turned = pictures().find("turned");
  ASSERT_TRUE(turned && turned->texture && turned->rotated);
  // A rotated frame lies on its side in the texture, so its 30 by 40 becomes 40 by 30 here.
  EXPECT_EQ(turned->region, (Rect{2, 4, 40, 30}));
  // The left margin is half the spare width plus the offset: (50 - 30) / 2 + 5 = 15. The height
  // has nothing to spare.
  EXPECT_EQ(turned->trimmed, (Rect{15, 0, 30, 40}));
  EXPECT_FALSE(pictures().find("plain")->rotated);
}

}  // namespace
}  // namespace pell
