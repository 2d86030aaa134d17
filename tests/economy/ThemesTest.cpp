/*
 * Checks the quests and fixtures of the themes: how their rows are read, what gifts and buffs
 * follow from the cleared quests, how decorations are counted and which step the automatic
 * building takes. Tests clear quests by writing the flag, and clear() then has the buff
 * recalculated, since writing the flag alone doesn't do that.
 */
#include "economy/EconomyFixture.h"

namespace pell {

using testing::ElementsAre;

class Themes : public Economy {
 protected:
  static void clear(std::initializer_list<unsigned> quests) {
    for (unsigned uid : quests) quest(uid).cleared = true;
    decos().MakeDecoBuffValue();
  }
  static std::vector<int> placeOf(const DecoQuestInfo& d) {
    return {static_cast<int>(d.decoUID), d.category, d.x, d.y, d.direction, d.order};
  }
};

TEST_F(Themes, QuestsAndFixturesAreReadByPosition) {
  const DecoQuestInfo& build = *quest(1).info;
  // The numbers of a row differ from each other, so two swapped positions would show.
  EXPECT_THAT(placeOf(build), ElementsAre(601, 4, 5, 6, 3, 7));
  EXPECT_EQ(std::tie(build.iconName, build.name, build.desc, build.appear, build.stepGold),
            std::tuple("shelf.png", TextId{11}, TextId{12}, AppearKind::Drop, 25));
  const DecoQuestInfo& task = *quest(2).info;
  EXPECT_EQ(std::tie(task.iconName, task.name, task.desc, task.timeLimit),
            std::tuple("rush.png", TextId{13}, TextId{14}, 3));
  const DecoThemaInfo& layout = *decos().GetDecoStartThemaInfo(1);
  EXPECT_EQ(std::tie(layout.width, layout.height), std::tuple(7, 8));
  EXPECT_THAT(placeOf(layout.decos.at(0)), ElementsAre(901, 2, 3, 4, 1, 5));
}

TEST_F(Themes, GiftsAreThoseOfTheLastClearedTaskOrElseTheFirst) {
  EXPECT_EQ(decos().GetGiftBoxRewardGoldByStage(), 200);
  clear({1, 2, 3, 4});
  EXPECT_EQ(decos().GetGiftBoxRewardGoldByStage(), 300);
  EXPECT_EQ(decos().GetGiveRebirthEnchantByStage(), 30);
  clear({5});  // which names no values
  EXPECT_EQ(decos().GetGiveRebirthEnchantByStage(), 100);
  wallet().themaUID = 2;  // which has no task
  EXPECT_EQ(decos().GetGiftBoxRewardGoldByStage(), 0);
}

TEST_F(Themes, AFinishedThemeKeepsItsBuffAndAllowsTheRebirth) {
  EXPECT_EQ(wallet().decoBuff, 1);
  clear({1, 2, 3, 4, 5});
  // The index is that of the quest still open: 6 after 1 to 5 are cleared, and back to 1 once none
  // is left.
  EXPECT_EQ(decos().GetLastClearDecoQuestIndex(), 6u);
  EXPECT_FALSE(wallet().canRebirth());

  clear({6});
  EXPECT_EQ(decos().GetLastClearDecoQuestIndex(), 1u);
  EXPECT_EQ(wallet().decoBuff, 3);
  EXPECT_TRUE(wallet().canRebirth());

  wallet().themaUID = 2;
  wallet().rebirthLevel = 2;
  clear({7});
  EXPECT_EQ(wallet().decoBuff, 5);
  EXPECT_FALSE(wallet().canRebirth());
}

TEST_F(Themes, OnlyTheEightCategoriesCountStandsAndAClearedStoreHasNone) {
  for (int category : {0, 8, 8, 9}) decos().AddDisplayDecoCount(category);
  decos().AddBuildDecoInfo(quest(1).info);
  EXPECT_EQ(decos().GetDisplayDecoCount(8), 2);
  // 0 and 9 lie outside the categories 1 to 8, so they were not counted, and asking for them gives
  // 0.
  EXPECT_EQ(decos().GetDisplayDecoCount(0) + decos().GetDisplayDecoCount(9), 0);
  EXPECT_EQ(decos().GetBuildedDecoInfo(1), quest(1).info);
  decos().ClearBuildedDecoInfo();
  EXPECT_EQ(decos().GetDisplayDecoCount(8), 0);
  EXPECT_EQ(decos().GetBuildedDecoInfo(1), nullptr);
}

TEST_F(Themes, AutoDecoTakesTheNextStepOfTheCurrentRowButRepeatsNone) {
  screen.quest = &quest(1);
  tick();
  decos().setAutoDeco(true);
  tick();
  quest(1).builtCount = 2;
  tick();
  clear({1});
  tick();
  screen.quest = &quest(2);
  tick();
  wallet().StartStageQuest(&quest(2), nullptr);
  tick();
  // Six ticks give four notes: the first runs with auto deco off, and the fourth finds quest 1
  // already cleared. Once quest 2 runs, its clock ticks and it isn't started again.
  EXPECT_THAT(told(), ElementsAre("build", "install", "quest", "quest tick"));
}

}  // namespace pell
