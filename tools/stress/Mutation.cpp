/*
 * Records where each value of a JSON document lies and makes damaged copies by cutting and
 * splicing its text. The constructor parses once and keeps the byte ranges, grouped by field.
 * mutated() then rolls for one kind of damage, either to the text as a whole or as a set of edits
 * that edited() applies in one pass. The stored text is never changed, so one object can give many
 * different copies. Every choice comes from the dice passed in, so adding or reordering a roll
 * changes what a seed produces.
 */
#include "stress/Mutation.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>

#include "stress/Round.h"

namespace pell::stress {
namespace {

// Kept as text, since 1e999 is beyond a double and 9223372036854775807 would be rounded in one. A
// literal listed twice, such as -1, has two chances to be drawn.
constexpr const char* OddNumbers[] = {
    "0",          "0",           "-1",         "-1",         "1",
    "2",          "7",           "13",         "100",        "65536",
    "0.5",        "1e-30",       "-1e9",       "1e9",        "2147483647",
    "2147483647", "-2147483648", "4294967295", "4294967296", "9223372036854775807",
    "1e38",       "-1e38",       "1e308",      "-1e308",     "1e999"};
constexpr const char* OddValues[] = {"null",
                                     "true",
                                     "[]",
                                     "{}",
                                     "[[]]",
                                     "[null]",
                                     "[[0],[-1],[2147483647]]",
                                     R"({"UID":1})",
                                     R"("")",
                                     R"("x")",
                                     R"("%s%n%d{}{0}{")",
                                     R"("\u0000\ud83d\ude00\n")",
                                     "\"\xff\xc0\""};

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

bool isNumber(std::string_view value) { return value.find_first_of("-0123456789") == 0; }

std::string oddValue(Dice& dice, std::string_view old) {
  const bool isText = old.starts_with('"');
  if (dice.oneIn(100)) return nested(dice.among({50, 2000}));
  if (isText && dice.oneIn(10)) return '"' + std::string(3000, 'W') + '"';
  if (isText && dice.oneIn(2)) return fmt::format("\"{}\"", dice.among(OddNumbers));
  // A number turns into another type one time in six and otherwise into another number. Whatever
  // is not a number gets an entry of OddValues.
  return dice.oneIn(isNumber(old) ? 6 : 1) ? dice.among(OddValues) : dice.among(OddNumbers);
}

// A field is named after the nearest key, and its position where that has a meaning.
template <class Visit>
void walk(const Json::Value& value, const std::string& name, const Visit& visit) {
  // In {"rows":[[1,2],[3,4]]} the names are $, rows, rows[], rows[][0] and rows[][1], so 1 and 3
  // make one field, like a column. The elements of a longer list all share one name.
  constexpr Json::ArrayIndex LongestRecord = 16;
  visit(name, value);
  for (auto member = value.begin(); member != value.end(); ++member) {
    if (value.isObject()) {
      walk(*member, member.name(), visit);
    } else if (value.size() <= LongestRecord && !member->isArray() && !member->isObject()) {
      walk(*member, fmt::format("{}[{}]", name, member.index()), visit);
    } else {
      walk(*member, name + "[]", visit);
    }
  }
}

}  // namespace

Mutable::Mutable(std::string json) : json_(std::move(json)) {
  Json::Value root;
  // Once this has passed, the root gives at least the field $, and each field has at least one
  // span. The picks from fields_ and spans rely on that.
  if (!Json::Reader().parse(json_, root)) throw std::runtime_error("not JSON: " + json_);
  std::map<std::string, std::vector<Span>> spans;
  walk(root, "$", [&](const std::string& name, const Json::Value& value) {
    // Offsets count bytes of json_, so that text must stay exactly as it was parsed.
    const auto start = static_cast<std::size_t>(value.getOffsetStart());
    spans[name].push_back({start, value.getOffsetLimit() - start});
  });
  for (auto& [name, places] : spans) fields_.push_back({name, std::move(places)});
}

std::optional<std::string> Mutable::mutated(Dice& dice) const {
  std::string text = json_;
  // Five of the 32 outcomes damage the document as a whole, and the other 27 replace single
  // values.
  switch (dice.below(32)) {
    case 0:
      tell("absent");
      return std::nullopt;
    case 1:
      tell("empty");
      return "";
    case 2:
      tell("cut short");
      return text.substr(0, dice.below(text.size()));
    case 3:
      tell("nested without end");
      return nested(100'000);
    case 4:
      tell("garbled");
      for (int bytes = 0; bytes < 3; ++bytes) {
        const std::size_t place = dice.below(text.size());
        text[place] = static_cast<char>(dice.below(256));
      }
      return text;
    default:
      return edited(dice.oneIn(2) ? oddValues(dice) : extremeNumbers(dice));
  }
}

// Most rows are not in use in a short game, so often a field is spoilt in all of them.
Mutable::Edits Mutable::oddValues(Dice& dice) const {
  Edits edits;
  for (std::size_t left = 1 + dice.below(6); left > 0; --left) {
    const Field& field = dice.among(fields_);
    const Span sample = dice.among(field.spans);
    const std::string value = oddValue(dice, textAt(sample));
    const std::size_t rarity = dice.among({1, 1, 3, 1000});
    tell(fmt::format("{} is {:.40}, once and in 1 of {} places", field.name, value, rarity));
    // The sample is replaced whatever the rarity, so there is at least one edit. A rarity of 1,
    // half of the choices, takes in every place of the field.
    edits[sample.start] = {sample.length, value};
    for (const Span& span : field.spans) {
      if (dice.oneIn(rarity)) edits[span.start] = {span.length, value};
    }
  }
  return edits;
}

// The document keeps its shape, so that the numbers get as far as the arithmetic.
Mutable::Edits Mutable::extremeNumbers(Dice& dice) const {
  Edits edits;
  const std::size_t rarity = dice.among({2, 4, 8});
  for (const Field& field : fields_) {
    // The first place decides whether the whole field counts as numeric. When no field is picked,
    // the edits stay empty and the document comes back as it was.
    if (!isNumber(textAt(field.spans.front())) || !dice.oneIn(rarity)) continue;
    const char* value = dice.among({"0", "-1", "2147483647", "-2147483648", "1e38", "1e308"});
    tell(fmt::format("every {} is {}", field.name, value));
    for (const Span& span : field.spans) edits[span.start] = {span.length, value};
  }
  return edits;
}

std::string Mutable::edited(const Edits& edits) const {
  std::string text;
  std::size_t done = 0;
  // The map runs by start, so a container comes before what it holds. In {"a":[1,2]}, an edit of
  // the 5 bytes at 5 to null sets done to 10, and an edit at 6 is then skipped, which gives
  // {"a":null}.
  for (const auto& [start, edit] : edits) {
    if (start < done) continue;  // inside a value that is gone
    text.append(json_, done, start - done).append(edit.second);
    done = start + edit.first;
  }
  return text.append(json_, done);
}

}  // namespace pell::stress
