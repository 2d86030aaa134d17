/*
 * Feeds small hand-written tables to the character manager and reads the records back. Each table
 * has to be put into the runtime before Initialize is called. The rows are mostly incomplete on
 * purpose, so that the checks show which value stands in for a missing field and which of two
 * duplicates counts.
 */
#include <gmock/gmock.h>

#include "characters/CCharMgr.h"
#include "support/SingletonRuntime.h"

namespace pell {
namespace {

TEST(CharacterRecords, ReadWhatIsThereAndDefaultTheRest) {
  support::SingletonRuntime runtime;
  runtime.put("character.json", R"([
    {"uid": 1},
    {"uid": 1, "name": "a later duplicate"},
    {"uid": 2, "level": [3], "property": "fast", "ani": [["walk", "f", "b"], ["walk", "x", "y"]],
     "special": {"type": "attack", "time": [1, 2, 3]},
     "report": [{"type": "video"}, {"type": "button", "image": "a.png"}, {"type": "text"}]},
    {"uid": 3, "special": {"type": "rich", "tour": 2.5, "pattern": [[[7, 2], [8, 1]]]}},
    {"uid": 4, "special": {"type": "unheard of"}}])");
  runtime.put("clerkparts.json",
              R"([{"pid": 5, "point": 1}, {"pid": 5, "point": 2, "basic": false}])");
  auto& manager = CCharMgr::getInstance();
  ASSERT_TRUE(manager.Initialize());

  // The first row with a uid wins: the later duplicate's name is not taken over.
  EXPECT_EQ(manager.getData(1)->name, "");
  EXPECT_FALSE(manager.getData(1)->property);
  EXPECT_FALSE(manager.getData(4)->special);

  const DataChar& attacker = *manager.getData(2);
  // A list that is too short is filled up, so [3] gives 3 and 0.
  EXPECT_EQ(attacker.level, (std::array{3, 0}));
  EXPECT_GT(attacker.property->speed, 0) << "the slowest pace, not standing still";
  // Of two "walk" entries the first is found, with "b" and not "y".
  EXPECT_EQ(attacker.getAni("walk")->back, "b");
  // Hours, minutes and seconds become seconds: 1 * 3600 + 2 * 60 + 3 = 3723.
  EXPECT_EQ(dynamic_cast<const DataCharSpecialAttack&>(*attacker.special).time, 3723);
  // One of the three report entries is dropped, and the first one kept is an image whose scale,
  // absent from the table, is 1.
  ASSERT_EQ(attacker.report->objects.size(), 2u);
  EXPECT_EQ(dynamic_cast<const DataReportImage&>(*attacker.report->objects[0]).scale, 1);

  ASSERT_EQ(manager.getSpecialCharDataList("rich").size(), 1u);
  const auto& rich = dynamic_cast<const DataCharSpecialRich&>(*manager.getData(3)->special);
  EXPECT_EQ(rich.pattern.at(0).at(1).id, 8u);

  // Unlike with characters, the later row's point is the one that counts here.
  EXPECT_EQ(manager.getParts(5)->point, 2);
  EXPECT_TRUE(manager.getParts(5)->basic);
}

TEST(CharacterRecords, ABrokenTableMakesNobody) {
  support::SingletonRuntime runtime;
  runtime.put("character.json", R"([{"uid": 1)");
  // The row for uid 1 is readable before the text breaks off, yet nothing of it is kept.
  EXPECT_FALSE(CCharMgr::getInstance().Initialize());
  EXPECT_EQ(CCharMgr::getInstance().Create(1), nullptr);
}

}  // namespace
}  // namespace pell
