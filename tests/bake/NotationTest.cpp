/*
 * Tests the language of the .def sources on three levels: single expressions turned into JSON,
 * names that cross from one file to another, and the messages for bad sources. Expressions are
 * evaluated directly on an empty plan, while the other tests bake real files.
 */
#include "bake/Content.h"

namespace bake {
namespace {

TEST(Notation, EvaluatesExpressions) {
  const support::TempFolder empty;
  Plan plan(empty.path());
  // Powers bind tighter than the minus sign: 1 + 6 - (-4 / 8) is 7.5, where (-2) ^ 2 would give
  // 6.5. A remainder takes the sign of the divisor, so -1 % 3 is 2. A range that runs backwards,
  // such as 3..2, is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * 3 - -2 ^ 2 / 8", "7.5"},
      {"[6 / 2, .1 + .2, 2 ^ 40, 1e78 * 3, -1 % 3, 0xff]", "[3,0.3,1099511627776,3e+78,2,255]"},
      {"[for x in 1..2 + 1 if x != 2 [x, 0], ...3..2]", "[[1,0],[3,0]]"},
      {"{for k, v in {a: 1, b: 2} let w = v * 2 '${k}${v:02}': w}", R"({"a01":2,"b02":4})"},
      {"{...{a: 1, b: 2}, a: 3,} + {c: null} // why", R"({"a":3,"b":2,"c":null})"},
      {"[{a: 1}.b.c ?? 5, [1, 2][-1], 'a' in {a: 0}, 0 && nonsense, 1 < 2 ? 'y' : 'n']",
       R"([5,2,true,0,"y"])"},
      {R"('a\n"${1.26:.1}$${x}' + `\n`)", R"("a\n\"1.3${x}\\n")"},
      {"let k = 10: map([1, 2], fn(x, step = k) x * step)", "[10,20]"},
      {"[digits(12345, 2), round(1.256, 2), cos(90), max([1, 3]), mix('#000', '#ff8000', .5)]",
       R"([12000,1.26,0,3,"#804000"])"},
      {"[len('사과!'), slice('사과!', 1, -1), replace('a-b-', '-', '+'), sort([2, 3, 1], fn(x) "
       "-x)]",
       R"([3,"과","a+b+",[3,2,1]])"},
      {"[random(1, 'x') == random(1, 'x'), random(1, 'x') == random(2, 'x')]", "[true,false]"},
  };
  for (const auto& [expression, json] : cases) {
    // The second argument is the place, a file name and a line, that the expression is said to
    // come from.
    EXPECT_EQ(plan.notation.evaluate(expression, {"test", 1}).json(), json) << expression;
  }
}

TEST(Notation, SharedNamesCrossFilesAndKeepTheirOwnFilesNames) {
  const Content content({
      {"a.def", "let RATE = 100  for n in 1..2 { let p = price(n)  table 't.json': [p + RATE] }"},
      {"z/b.def", "shared price(n) = n == 0 ? 1 : RATE * price(n - 1)  let RATE = 3"},
  });
  content.bake();
  // The shared function keeps the RATE of its own file: price(1) is 3 * 1 and price(2) is 3 * 3.
  // The 100 of a.def is added afterwards, and the two rounds of the loop fill the same table.
  EXPECT_EQ(content.baked("t.json"), "[103,109]\n");
}

TEST(Notation, ABadSourceStopsAtItsFileAndLine) {
  expectFailures(
      {
          {"table 't': [\n1\n2]", "a.def:3: expected ',' or ']'"},
          {"table 't': [`\n\n`, 'open\n']", "a.def:3: this string never ends"},
          {"\ntable 't': hidden", "a.def:2: nothing is called hidden"},
          {"\ntable 't': ROW.cost", "a.def:2: the object of b.def:1 has no \"cost\""},
          {"\ntable 't': ROW * 2", "a.def:2: expected number, found object"},
          {"table 't': {for i in 1..2\nsame: i}", "a.def:2: \"same\" is written twice"},
          {"table 't': 1 / 0", "a.def:1: the result is not a finite number"},
          {"let a = b\nlet b = a\ntable 't': a", "a.def:2: a is defined in terms of itself"},
          {"let f(n) = f(n + 1)\ntable 't': f(0)", "a.def:1: nested too deeply"},
          {"table 't': " + std::string(5000, '['), "a.def:1: nested too deeply"},
          {"shared ROW = 1", "b.def:1: ROW is already defined at a.def:1"},
          {"tabel 't': 1", "a.def:1: there is no kind of statement called tabel"},
      },
      {{"b.def", "shared ROW = {price: 1}  let hidden = 1"}});
}

}  // namespace
}  // namespace bake
