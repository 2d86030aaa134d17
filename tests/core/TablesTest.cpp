/*
 * Loads tiny JSON tables and asks for values that are there and for values that aren't. An absent
 * key, name or uid has to answer with zeros or something empty, so callers can go on without a
 * check. The root tables are singletons filled by load(), while the licence item is built straight
 * from a JSON root and answers some questions by its current grade.
 */
#include <gmock/gmock.h>

#include "core/data/DataField.h"
#include "core/data/DataSystem.h"
#include "core/data/DataUIMgr.h"
#include "core/data/licence/DataItem.h"
#include "core/util/JsonView.h"
#include "support/SingletonRuntime.h"

using namespace pell;
using namespace engine;

TEST(RootTables, ReadWhatIsThereAndGiveZerosForTheRest) {
  support::SingletonRuntime runtime;
  runtime.put("system.json", R"({"tour": [2.5, 4], "default_clerk_parts_layer": [[1, 2, 3]]})");
  runtime.put("ui.json", R"({"GLOBAL": {"UI": {"box": [10, 20, 30, 40]}}})");
  // Two records share uid 3, and the second has no size. The lookups below must find the first,
  // with 6 and 7.
  runtime.put("field.json", R"([{"uid": 3, "field": [6, 7], "field_upgrade": 2}, {"uid": 3}])");

  DataSystem& system = DataSystem::getInstance();
  ASSERT_TRUE(system.load());
  EXPECT_EQ(system.tourSpread, 4);
  EXPECT_EQ(system.defaultClerkPartsLayer.at(0).backZ, 3);
  EXPECT_EQ(system.scrollRect, Rect{});

  DataUIMgr& rects = DataUIMgr::getInstance();
  ASSERT_TRUE(rects.load());
  EXPECT_EQ(rects.getSize("box"), (Size{30, 40}));
  // The box's x and y act as offsets here: 370 is 360 + 10 and 1260 is 1280 - 20, which fits the
  // middle of the top edge of a 720 by 1280 area.
  EXPECT_EQ(rects.getCenterTopSidePoint("box"), (Point{370, 1260}));
  EXPECT_EQ(rects.getUI("other"), Rect{});

  DataField& fields = DataField::getInstance();
  ASSERT_TRUE(fields.load());
  EXPECT_EQ(fields.getPrevField(4)->width, 6);
  EXPECT_EQ(fields.getFieldHeightByUpgrade(2), 7);
  EXPECT_EQ(fields.getFieldWidth(9), 0);
}

TEST(LicenceItem, AnswersByGradeAndWithNothingOutOfRange) {
  support::TestRuntime runtime;
  runtime.put("item.json", R"({"item": [5, "Tea", 0, 0, 0, false, 0, 0, "", 600], "max_grade": 2,
    "grade": [[1, 0, 10, 4, 0, 3], [2, 0, 20, 8, 0, 7]], "icon": ["a", "b"],
    "img": [["f1", "f2"]], "img-back": [["b1"]]})");
  const JsonFile file("item.json");
  DataItem item(file.root());

  EXPECT_EQ(item.GetBreakTime(), 1800);
  EXPECT_EQ(item.GetStock(2), 14);
  // 8 is the fourth value of the second grade row, so that amount reaches grade 2.
  EXPECT_EQ(item.GetGrade(8), 2);
  EXPECT_EQ(item.GetPriceCoin(), 0) << "no grade yet";
  EXPECT_EQ(item.GetIcon(), nullptr);
  // Grades count from 1, so grade 1 takes the first row, with its price of 10. Sprite indexes
  // below count from 0.
  item.SetGrade(1);
  EXPECT_EQ(item.GetPriceCoin(), 10);
  EXPECT_EQ(item.GetSprite(1, true), "f2");
  EXPECT_EQ(item.GetSprite(0, false), "b1");
  EXPECT_EQ(item.GetSprite(1, false), "");
  // Grade 0 means no grade, so it gets an empty list just as -1 and 9 do.
  for (const int grade : {-1, 0, 9}) EXPECT_THAT(item.GetSprites(grade, true), testing::IsEmpty());
}
