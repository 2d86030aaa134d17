// The campaign can be started, played through and begun again after a rebirth.
#include <algorithm>
#include <map>
#include <set>

#include "bake/checks/Checks.h"
#include "bake/checks/ThemeTables.h"

namespace bake {

namespace {

constexpr double NewGameGold = 50;
constexpr double RebirthGold = 2000;
// Counted from one, so its index in the list of themes is 2.
constexpr std::size_t RebirthTheme = 3;  // also the first that auto decoration plays
constexpr std::size_t FreeQuests = 3;    // a rebirth's gold and stands pay for about this many
constexpr int StockLesson = 2, LastLesson = 8;
constexpr std::size_t English = 1;

using Texts = std::map<int, Value>;  // the English of each text id

bool isStand(const Placement& at) { return at.category.integer() > 0; }

void checkNames(const Plan& plan, const Quest& quest, const Texts& texts) {
  if (!plan.pictures.contains(quest.picture().string())) {
    quest.picture().fail("there is no picture " + quest.picture().json());
  }
  for (const Value& id : quest.textIds()) {
    if (!texts.contains(id.integer())) id.fail("there is no text " + id.json());
  }
  for (const Value& amount : quest.amounts()) {
    if (amount.number() < 0) amount.fail("the amount is negative");
  }
}

// `taken` is shared by the whole campaign, so no two quests may have the same words, nor may the
// two texts of one quest. Run checkNames() first: it reports an unknown id, on which at() would
// throw.
void checkOwnWords(const Quest& quest, const Texts& texts, std::set<std::string>& taken) {
  for (const Value& id : quest.textIds()) {
    const Value& words = texts.at(id.integer());
    if (!taken.insert(words.string()).second) words.fail("another quest says " + words.json());
  }
}

void checkShape(const Value& theme) {
  const std::vector<Quest> quests = questsOf(theme);
  // This also catches a theme without quests, for which none_of() is true, so back() below has a
  // quest to look at.
  if (std::ranges::none_of(quests, &Quest::isTimed)) theme["name"].fail("it needs a timed task");
  if (!quests.back().isBuild() && !quests.back().isTimed()) {
    theme["name"].fail("it ends on a guided task, which never reports the theme completed");
  }
}

void checkOpening(const Value& theme) {
  const std::vector<Quest> quests = questsOf(theme);
  const Quest& first = quests.front();
  if (!first.isBuild() || !isStand(first.placement()) || first.price() > NewGameGold) {
    theme["name"].fail("the game has to open with a stand that a new player can afford");
  }
  // A second quest is sure to exist: the test above has found a build quest in front, and
  // checkShape() a timed one, which must be another. That is why checkShape() has to run first.
  if (quests[1].type() != StockLesson) {
    theme["name"].fail("nothing sells until the second quest has taught stocking");
  }
}

// The first lessons unlock the tabs, and auto decoration would wait on any lesson for ever.
void checkLessons(const List& themes) {
  // The guided task expected next, counted across themes. A full set of 2 to 8 leaves it at 9.
  int next = StockLesson;
  for (std::size_t index = 0; index < themes.size(); ++index) {
    for (const Quest& quest : questsOf(themes[index])) {
      if (quest.isBuild() || quest.isTimed()) continue;
      // The increment comes before the ||, so it happens for each guided task. With RebirthTheme
      // at 3, only indexes 0 and 1 may hold one.
      if (quest.type() != next++ || index + 1 >= RebirthTheme) {
        quest.at(1).fail("guided tasks come once each, in order, before the rebirth's theme");
      }
    }
  }
  // A campaign of fewer than three themes may still lack lessons, though those it has must be in
  // order from the first.
  if (themes.size() >= RebirthTheme && next <= LastLesson) {
    themes.front()["name"].fail("guided task " + std::to_string(next) + " is missing");
  }
}

void checkRebirth(const Plan& plan, const ThemeTables& tables) {
  // The caller has to make sure that there are at least RebirthTheme themes.
  const Value& theme = tables.themes[RebirthTheme - 1];
  const std::vector<Quest> quests = questsOf(theme);
  if (!quests.front().isBuild() || !isStand(quests.front().placement()) ||
      quests.front().price() > RebirthGold) {
    theme["name"].fail("it has to open with a stand that a rebirth's gold can build");
  }

  const auto gameData = plan.tables.find("Table/GameDataTable.json");
  if (gameData == plan.tables.end()) return;
  // The constants are either the table's root object or the first row of a list.
  const Value& constants =
      gameData->second.isList() ? gameData->second.list().at(0) : gameData->second;
  // The UID of the third quest, or of the last one if there are fewer. If the first three are 41,
  // 42 and 43, both stages have to be above 43.
  const double lastFree = quests[std::min(FreeQuests, quests.size()) - 1].uid().number();
  for (const char* key : {"firstRebirthConditionStage", "rebirthConditionStage"}) {
    if (constants[key].number() <= lastFree) constants[key].fail("this would make rebirth free");
  }
}

}  // namespace

void checkQuests(const Plan& plan) {
  const std::optional<ThemeTables> tables = ThemeTables::of(plan);
  if (!tables || tables->themes.empty()) return;

  Texts texts;
  if (const auto table = plan.tables.find("Table/LocalizeTextTable.json");
      table != plan.tables.end()) {
    for (const Value& row : table->second.list()) {
      // If a UID comes twice, emplace() keeps the first row's text.
      texts.emplace(row["UID"].integer(), row["koreaString"].list().at(English));
    }
  }

  std::set<std::string> taken;
  // Carried over from theme to theme and started at 0, so UIDs are positive and no two quests
  // share one.
  int lastUid = 0;
  for (const Value& theme : tables->themes) {
    for (const Quest& quest : questsOf(theme)) {
      if (quest.uid().integer() <= lastUid) quest.uid().fail("quest UIDs have to rise");
      lastUid = quest.uid().integer();
      checkNames(plan, quest, texts);
      checkOwnWords(quest, texts, taken);
    }
    checkShape(theme);
  }
  checkOpening(tables->themes.front());
  checkLessons(tables->themes);
  if (tables->themes.size() >= RebirthTheme) checkRebirth(plan, *tables);
}

}  // namespace bake
