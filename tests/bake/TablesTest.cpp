/*
 * Bakes small sets of source files and looks at both the files that come out and the list of names
 * that each bake returns. The first tests cover how tables and texts merge and clash. The later
 * ones bake the same content repeatedly with edits in between, so each of their steps depends on
 * what the previous bake left behind.
 */
#include "bake/Content.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The files are handed over with b.def first, yet the rows come out as [1,2], so merging follows
// the file names. A numbered text lands in LocalizeTextTable and a named one in korean.json.
TEST(Tables, SeveralFilesAddToOneTable) {
  const Content content({
      {"b.def", "table 't.json': {rows: [2], ui: {b: 2}}  text 7: chars('가나다라마')"},
      {"a.def", "table 't.json': {rows: [1], ui: {a: 1}}  text 'DAY': '일'"},
  });
  content.bake();
  EXPECT_EQ(content.baked("t.json"), "{\"rows\":[1,2],\"ui\":{\"a\":1,\"b\":2}}\n");
  EXPECT_EQ(content.baked("korean.json"), "[[\"DAY\",\"일\"]]\n");
  EXPECT_EQ(content.baked("Table/LocalizeTextTable.json"),
            "[\n{\"UID\":7,\"koreaString\":[\"가\",\"나\",\"다\",\"라\",\"마\"]}]\n");
}

// "unique 't': null" switches off the duplicate check, so the repeated UID passes with "no error".
// A text needs five parts: chars('abcde') gives five and is refused only as a repeat, while
// chars('abcd') gives four.
TEST(Tables, ClashesAndGapsStopTheBake) {
  expectFailures({
      {"table 't': [{UID: 1}]\ntable 't': [{UID: 1}]", "a.def:2: UID 1 is already used at a.def:1"},
      {"unique 't': 'M.name'  table 't': {M: [{name: 'x'},\n{name: 'x'}]}", "a.def:2: name \"x\""},
      {"unique 't': null  table 't': [{UID: 1}, {UID: 1}]", "no error"},
      {"table 't': {a: 1}\ntable 't': {a: 2}", "a.def:2: \"a\" is already given at a.def:1"},
      {"text 1: chars('abcde')\ntext 1: chars('abcde')", "a.def:2: text 1 is already used"},
      {"text 1: chars('abcd')", "a.def:1: text 1 needs"},
      {"text 1: ['a', 'b', '', 'd', 'e']", "a.def:1: text 1 needs"},
      {"table '../t': []", "a.def:1: \"../t\" is not a path inside"},
      {"table 'sprite.json': {MOVIE: [{ANI: [\n'x.png']}]}", "a.def:2: there is no picture"},
  });
}

TEST(Oven, RedoesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
  Content content({
      {"a.def", "table 'kept.json': []  image 'dot.png': {svg: 'dot.svg', css: 'skin.css'}"},
      {"b.def", "table 'old.json': []"},
      {"dot.svg", "<svg viewBox='0 0 2 2'><circle r='2'/></svg>"},
      {"skin.css", "circle { fill: red }"},
  });
  // Stands for a file that the oven did not make and therefore must not remove.
  content.runtime().put("Fonts/font.ttf", "not baked");
  content.bake();
  // With nothing changed, nothing is redone.
  EXPECT_THAT(content.bake(), IsEmpty());

  const auto red = content.baked("dot.png");
  // Only the style sheet changes, so the picture has to be tracked by everything it is made from.
  // Emptying b.def removes old.json, but a removal is not among the names returned.
  content.put("skin.css", "circle { fill: blue }");
  content.put("b.def", "");
  EXPECT_THAT(content.bake(), ElementsAre("dot.png"));
  EXPECT_NE(content.baked("dot.png"), red);
  EXPECT_FALSE(content.baked("old.json"));
  EXPECT_TRUE(content.baked("Fonts/font.ttf"));

  // The source is unchanged here; the missing output alone must cause a new bake.
  std::filesystem::remove(content.runtime().data().pathOf("kept.json"));
  EXPECT_THAT(content.bake(), ElementsAre("kept.json"));
}

// The failing edit also changes the table to 2, which may be written before the picture fails.
// Undoing the edit makes the source equal to the last good bake again, so comparing sources with
// that bake alone would leave a 2 in place.
TEST(Oven, UndoingAFailedEditRestoresWhatItHadOverwritten) {
  const Content content(Content::Files{{"a.def", "table 't': 1"}});
  content.bake();
  content.put("a.def", "table 't': 2  image 'x.png': {emoji: ' '}");
  EXPECT_THAT(content.failure(), testing::StartsWith("a.def:1: the emoji font has no glyph"));
  content.put("a.def", "table 't': 1");
  content.bake();
  EXPECT_EQ(content.baked("t"), "1\n");
}

}  // namespace
}  // namespace bake
