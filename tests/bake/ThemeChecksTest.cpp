// A tiny campaign that passes, and one change to it for each rule that it can break.
#include <gmock/gmock.h>

#include "bake/Recipes.h"
#include "bake/checks/Checks.h"
#include "support/TestRuntime.h"

namespace bake {
namespace {

constexpr std::string_view Campaign = R"(
table "decos2.json": [
  {uid: 5, type: 5, collision: [2, 1]},
  {uid: 6, type: 6, goods_type: 1, collision: [2, 1]},
  {uid: 9, type: 9, collision: [2, 1], staff: [0, 1, 0], line: [[0, -1]]},
  {uid: 10, type: 10, collision: [1, 1]},
]
for id in 1..130 { text id: ["a", "line ${id}", "c", "d", "e"] }
let build(uid, deco, x, y, direction = 0, gold = 10) =
  [uid, 0, deco == 6 ? 1 : 0, 0, "icon", uid, 100 + uid, deco, x, y, direction, 0, 3, gold]
let task(uid, type) = [uid, type, "icon", uid, 100 + uid, 100, 30, 1, 1]
let QUESTS = [
  [build(1, 6, 4, 1), task(2, 2), task(3, 3), build(4, 10, 5, 5), task(5, 1)],
  [for type in 4..8 task(10 + type, type), task(19, 9)],
  [build(21, 6, 4, 1, 0, 600), task(22, 1), task(23, 1), task(24, 1)],
]
for i, quests in QUESTS {
  table "Table/DecoThemaTable.json": [
    {UID: i + 1, name: "", startThemaUID: i + 1, checkDecoSID: [[102]], decos: quests}]
  table "Table/DecoThemaStartTable.json": [
    {UID: i + 1, size: [6, 6 + i], decos: [[101, 5, 0, 0, 4, 0, 0], [102, 9, 0, 2, 2, 2, 0]]}]
}
table "Table/GameDataTable.json": {firstRebirthConditionStage: 24, rebirthConditionStage: 24}
)";

// Returns the first complaint, or an empty string if the campaign passes. Only the first
// occurrence of `from` is replaced. If it isn't found, replace() throws outside the try block, so
// a fault that no longer matches the campaign can't pass unnoticed.
std::string complaintAbout(std::string_view from, std::string_view to) {
  std::string source(Campaign);
  source.replace(source.find(from), from.size(), to);
  const support::TempFolder content;
  content.put("campaign.def", source);
  try {
    Plan plan(content.path());
    planTables(plan);
    planTexts(plan);
    // The one picture name that the campaign uses is entered by hand, so no image has to exist.
    plan.pictures["icon"] = {};
    checkFloorPlans(plan);
    checkQuests(plan);
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

TEST(ThemeChecks, PassASoundCampaignAndNameEachFault) {
  // Replacing nothing by nothing checks the campaign as it stands. It must pass first, or a
  // complaint below could come from the campaign and not from the change.
  ASSERT_EQ(complaintAbout("", ""), "");

  // The plant is the piece moved about most. The shelf from quest 1 covers (4, 1) and (5, 1), so
  // (5, 1) overlaps it and (4, 2) blocks its front. The counter at (2, 2) has its clerk at (2, 1).
  constexpr std::string_view Plant = "build(4, 10, 5, 5)";
  const struct {
    std::string_view from, to, complaint;
  } faults[] = {
      {Plant, "build(4, 10, 5, 1)", "campaign.def:13: the piece at (5, 1) overlaps"},
      {Plant, "build(4, 10, 2, 1)", "overlaps something at (2, 1)"},  // the clerk
      {Plant, "build(4, 10, 1, 5)", "overlaps something at (1, 5)"},  // the doorstep
      {Plant, "build(4, 10, 4, 2)", "to the front"},
      {Plant, "build(4, 10, 2, 3)", "to the line"},
      {Plant, "build(4, 6, 5, 4)", "not on the floor"},
      {Plant, "build(4, 6, 4, 3, 1)", "runs along y"},
      {Plant, "build(4, 77, 5, 5)", "no decoration 77"},
      {"9, 0, 2, 2, 2", "9, 0, 2, 1, 2", "no spot"},
      {"[101, 5", "[4, 5", "a quest has this save id"},
      {"[[102]]", "[[101]]", "no counter"},
      {"6 + i]", "15 + i]", "at most 14"},
      {"6 + i]", "6]", "this area"},
      {"task(22, 1)", "task(20, 1)", "have to rise"},
      {", task(19, 9)", "", "needs a timed task"},
      {"task(19, 9)", "task(19, 9), task(20, 2)", "ends on a guided task"},
      {"task(3, 3)", "task(3, 4)", "in order"},
      {"gold = 10", "gold = 17", "a new player can afford"},
      {"600", "700", "a rebirth's gold"},
      {"firstRebirthConditionStage: 24", "firstRebirthConditionStage: 22", "rebirth free"},
      {"type, \"icon\"", "type, \"ikon\"", "no picture"},
      {"1..130", "2..130", "no text 1"},
      {"${id}", "${id == 22 ? 4 : id}", "another quest says \"line 4\""},
      {"${id}", "${id == 122 ? 104 : id}", "another quest says \"line 104\""},
      {"100, 30", "-1, 30", "negative"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT(complaintAbout(fault.from, fault.to), testing::HasSubstr(fault.complaint))
        << fault.to;
  }
}

}  // namespace
}  // namespace bake
