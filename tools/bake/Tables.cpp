// The JSON tables, the text tables among them.
#include <algorithm>

#include "bake/Recipes.h"

namespace bake {
namespace {

constexpr std::size_t LanguageCount = 5;

// Lists are joined and objects are merged member by member: {"a": [1]} and {"a": [2], "b": 3} give
// {"a": [1, 2], "b": 3}. Anything else given twice fails, even if both values are equal.
Value merged(const Value& earlier, const Value& later, const std::string& name) {
  if (earlier.isList() && later.isList()) {
    List rows = earlier.list();
    rows.insert(rows.end(), later.list().begin(), later.list().end());
    return {std::move(rows), earlier.place()};
  }
  if (!earlier.isObject() || !later.isObject()) {
    later.fail("\"" + name + "\" is already given at " + earlier.place().text());
  }
  Members members = earlier.members();
  for (const auto& [key, value] : later.members()) {
    const Value* existing = earlier.find(key);
    setMember(members, key, existing ? merged(*existing, value, key) : value);
  }
  return {std::move(members), earlier.place()};
}

// The names seen so far, of which none may come twice.
class Distinct {
 public:
  // Compares the JSON form, so the number 5 and the string "5" are different names.
  void add(const Value& name, const Place& place, std::string_view what) {
    const auto [earlier, isNew] = seen_.try_emplace(name.json(), place);
    if (isNew) return;
    throw Error(place, std::string(what) + " " + name.json() + " is already used at " +
                           earlier->second.text());
  }

 private:
  std::map<std::string, Place> seen_;
};

// Follows a path of members such as "MOVIE.name", through every row of the lists on the way.
void requireDistinct(const Value& value, std::string_view path, Distinct& seen) {
  // A list uses up no step of the path, and all its rows share `seen`, so equal names clash even
  // when they sit in different inner lists.
  if (value.isList()) {
    for (const Value& row : value.list()) requireDistinct(row, path, seen);
    return;
  }
  const std::size_t dot = path.find('.');
  const Value* member = value.isObject() ? value.find(path.substr(0, dot)) : nullptr;
  // Rows without the member are passed over.
  if (!member) return;
  if (dot == std::string_view::npos) return seen.add(*member, member->place(), path);
  requireDistinct(*member, path.substr(dot + 1), seen);
}

// The "unique" statements for a table replace the usual check of UID and uid, and a null among
// them checks nothing.
void requireDistinctRows(const Plan& plan) {
  std::map<std::string, List> rules;
  for (const Statement& rule : plan.statements("unique")) {
    rules[rule.name.string()].push_back(rule.value);
  }
  for (const auto& [path, table] : plan.tables) {
    const auto given = rules.find(path);
    for (const Value& member : given == rules.end() ? List{"UID", "uid"} : given->second) {
      // Each member has its own set, so a UID may equal a uid.
      Distinct seen;
      if (!member.isNull()) requireDistinct(table, member.string(), seen);
    }
  }
}

// A list without rows makes no file. If a "table" statement already made this path, addFile fails.
void addTextTable(Plan& plan, const std::string& path, List rows) {
  if (rows.empty()) return;
  const Value table(std::move(rows));
  plan.tables.emplace(path, table);
  plan.addFile(path, table.json() + "\n", table.list().front().place());
}

}  // namespace

void planTables(Plan& plan) {
  for (const Statement& statement : plan.statements("table")) {
    const std::string& path = statement.name.string();
    const Value part = statement.value.at(statement.place);
    const auto [table, isNew] = plan.tables.try_emplace(path, part);
    // Several statements may add to one table, so its rows are checked and its file is added only
    // after all are merged.
    if (!isNew) table->second = merged(table->second, part, path);
  }
  requireDistinctRows(plan);
  for (const auto& [path, table] : plan.tables) {
    plan.addFile(path, table.json() + "\n", table.place());
  }
}

void planTexts(Plan& plan) {
  List numbered;
  List keyed;
  Distinct names;
  for (const auto& [kind, name, text, place] : plan.statements("text")) {
    names.add(name, place, kind);
    // A text named by a string has a single version and goes to korean.json; a numbered one needs
    // all five languages, none of them blank.
    if (name.isString()) {
      keyed.emplace_back(List{name, text.string()}, place);
      continue;
    }
    const auto isBlank = [](const Value& version) { return version.string().empty(); };
    if (text.list().size() != LanguageCount || std::ranges::any_of(text.list(), isBlank)) {
      throw Error(place, "text " + name.text() + " needs ko, en, zh-Hans, zh-Hant and ja");
    }
    plan.texts.insert(name.integer());
    numbered.emplace_back(Members{{"UID", name.integer()}, {"koreaString", text}}, place);
  }
  // Sorted as numbers, so 2 comes before 10; the keyed texts stay in the order of their
  // statements.
  std::ranges::sort(numbered, {}, [](const Value& row) { return row["UID"].number(); });
  addTextTable(plan, "Table/LocalizeTextTable.json", std::move(numbered));
  addTextTable(plan, "korean.json", std::move(keyed));
}

}  // namespace bake
