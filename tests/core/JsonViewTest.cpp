/*
 * Checks that reading JSON never fails loudly: a value of the wrong type, out of range or absent
 * gives the caller's default. The same holds for files, since one that can't be parsed has a root
 * that doesn't exist.
 */
#include "core/util/JsonView.h"

#include <gmock/gmock.h>

#include "support/TestRuntime.h"

using namespace pell;
using testing::ElementsAre;

TEST(JsonView, ReadsWrongTypesAndNumbersOutOfRangeAsMissing) {
  support::TestRuntime runtime;
  runtime.put("t.json", R"({"text": "7", "half": 2.5, "huge": 1e300, "minus": -1, "on": true,
                            "rows": [[1, "x"], 3], /* comments are allowed */ "none": null})");
  const JsonFile file("t.json");
  const JsonView root = file.root();

  EXPECT_EQ(root["text"].asInt(-5), -5);
  // A fraction is cut off, not treated as a wrong type.
  EXPECT_EQ(root["half"].asInt(), 2);
  EXPECT_EQ(root["half"].asString("?"), "?");
  // 1e300 is too large for int, int64 and float, so those three give the default; double can hold
  // it.
  EXPECT_EQ(root["huge"].asInt(-5), -5);
  EXPECT_EQ(root["huge"].asInt64(-5), -5);
  EXPECT_EQ(root["huge"].asFloat(-5), -5);
  EXPECT_EQ(root["huge"].asDouble(), 1e300);
  // The default and not a wrapped 4294967295.
  EXPECT_EQ(root["minus"].asUInt(9), 9u);
  EXPECT_TRUE(root["on"].asBool());
  EXPECT_FALSE(root.has("none"));
  // A failed step gives a view that can be asked further, so a long path needs one check at its
  // end.
  EXPECT_FALSE(root["rows"]["key"][4]["deeper"].exists());
  // "x" becomes 0 and keeps its place in the row, while 3, which is not a list, becomes an empty
  // row.
  EXPECT_THAT(root["rows"].asList<std::vector<int>>(),
              ElementsAre(ElementsAre(1, 0), ElementsAre()));
}

TEST(JsonView, AFileThatIsAbsentBrokenOrNestedWithoutEndHasNoRoot) {
  support::TestRuntime runtime;
  runtime.put("cut.json", R"({"a": [1, 2)");
  // A parser that recursed without a limit would run out of stack on 100,000 open brackets.
  runtime.put("deep.json", std::string(100'000, '['));
  for (const char* name : {"absent.json", "cut.json", "deep.json"}) {
    const JsonFile file(name);
    EXPECT_FALSE(file) << name;
    EXPECT_FALSE(file.root().exists()) << name;
  }
}
