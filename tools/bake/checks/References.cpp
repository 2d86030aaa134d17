// Every row, picture, file, movie and effect that a table names exists, and every amount can be
// written with one letter.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "bake/checks/Checks.h"

namespace bake {

namespace {

constexpr double BeyondZ = 1e81;
constexpr int WholeMember = -1;

// The members of one name in a table, however deep they lie.
struct Column {
  // `member` is looked for in each object of the table, nested ones included.
  std::string_view table, member;
  int cell = WholeMember;  // of a member that holds positional rows
};

constexpr Column Products{"ProductTable", "UID"}, Guests{"GuestTable", "UID"},
    Rewards{"RewardTable", "UID"}, Boxes{"GotchaTable", "UID"}, Themes{"DecoThemaTable", "UID"},
    Texts{"LocalizeTextTable", "UID"}, Effects{"SpineEffectTable", "UID"},
    Figures{"StoreCharacterTable", "UID"}, Characters{"character", "uid"},
    Parts{"clerkparts", "pid"}, Decorations{"decos2", "uid"}, Goods{"goods", "uid"},
    Movies{"sprite", "name"};

struct Reference {
  Column from, to;
  // With an offset of 6000, a GotchaTable type of 2 needs the effect 6002.
  int offset = 0;  // that the game adds to the number
};

// The themes' own rows are in Quests.cpp and FloorPlans.cpp.
constexpr Reference References[] = {
    {{"GameDataTable", "normalGuestNormalOpenGotchaUID"}, Boxes},
    {{"GameDataTable", "normalGuestCMOpenGotchaUID"}, Boxes},
    {{"GameDataTable", "specialGuestNormalOpenGotchaUID"}, Boxes},
    {{"GameDataTable", "specialGuestCMOpenGotchaUID"}, Boxes},
    {{"GameDataTable", "newOpenProductUIDList"}, Products},
    {{"GameDataTable", "regularGuestSetUIDList"}, Guests},
    {{"GameDataTable", "regularGuestSetInfo", 0}, Texts},
    // A theme's card is open, locked, or bursting open.
    {{"GameDataTable", "themaReviewEffectUID"}, Effects},
    {{"GameDataTable", "themaReviewEffectUID"}, Effects, 1},
    {{"GameDataTable", "themaReviewEffectUID"}, Effects, 2},
    {{"GotchaTable", "type"}, Effects, 6000},
    {{"ShopTable_zq", "goods"}, Rewards},
    {Products, Goods},
    {{"ProductTable", "openThemaUID"}, Themes},
    {{"GuestTable", "name"}, Texts},
    {{"GuestTable", "characterUID"}, Characters},
    {{"EmployeeTable", "openThemaUID"}, Themes},
    {{"EmployeeTable", "clerkUID"}, Characters},
    {{"EmployeeTable", "clerkHeadPartsUID"}, Parts},
    {{"EmployeeTable", "clerkBodyPartsUID"}, Parts},
    {{"StoreTable", "managerResourceUID"}, Figures},
    {{"system", "postman_uid"}, Characters},
    {{"system", "paymentman_uid"}, Characters},
    {{"outside", "tile", 2}, Decorations},
    {{"outside_base", "outside", 2}, Decorations},
    {{"character", "ani", 1}, Movies},
    {{"character", "ani", 2}, Movies},
    {{"clerkparts", "ani", 1}, Movies},
    {{"clerkparts", "ani", 2}, Movies},
    {{"decos2", "effect", 2}, Movies},
};

// Visits the value and everything inside it.
void walk(const Value& value, const std::function<void(const Value&)>& visit) {
  // The value comes before its contents, so a visitor sees a list as a whole and then each of its
  // entries.
  visit(value);
  if (value.isList()) {
    for (const Value& entry : value.list()) walk(entry, visit);
  } else if (value.isObject()) {
    for (const auto& [key, member] : value.members()) walk(member, visit);
  }
}

// Gathers every object at any depth, so the caller needn't know how a table is nested. A table is
// known by its file name without folder and extension: "GuestTable" finds Table/GuestTable.json,
// and "decos2" finds decos2.json.
List objectsOf(const Plan& plan, std::string_view table) {
  List objects;
  for (const auto& [path, content] : plan.tables) {
    if (std::filesystem::path(path).stem() != table) continue;
    walk(content, [&](const Value& value) {
      if (value.isObject()) objects.push_back(value);
    });
  }
  return objects;
}

// Collects a column's values from all objects of its table; objects without the member are passed
// over, and an absent table gives an empty list.
List valuesOf(const Plan& plan, const Column& column) {
  List values;
  const auto take = [&](const Value& value) {
    // Lists are opened rather than collected: [[3, 4], 5] gives 3, 4 and 5.
    if (column.cell == WholeMember) {
      if (!value.isList()) values.push_back(value);
    } else if (value.isList() && std::ssize(value.list()) > column.cell) {
      // A cell that is itself a list is skipped, which is how a list of rows is told from a row.
      // For cell 1 of [[7, 101], [8, 102]], the outer list offers [8, 102] and is passed over,
      // then the rows give 101 and 102.
      if (const Value& cell = value.list()[column.cell]; !cell.isList()) values.push_back(cell);
    }
  };
  for (const Value& object : objectsOf(plan, column.table)) {
    if (const Value* member = object.find(column.member)) walk(*member, take);
  }
  return values;
}

// Looks each id up in the target column. If the target table is absent, nothing is known and the
// first id fails; without ids, it passes whatever the target holds.
void requireRows(const Plan& plan, const List& ids, const Column& target, int offset = 0) {
  std::set<std::string> known;
  // Ids are compared by their JSON text, so the number 12 and the string "12" are different ids.
  for (const Value& id : valuesOf(plan, target)) known.insert(id.json());
  for (const Value& id : ids) {
    // The offset is added to a new value, while `id` stays as the table has it and takes the
    // blame.
    const std::string wanted = (offset == 0 ? id : Value(id.number() + offset)).json();
    if (!known.contains(wanted)) id.fail(std::string(target.table) + " has no row " + wanted);
  }
}

// Judges a single value by its kind and, for a string, by its ending, whichever member it stands
// in. Lists and objects pass, as walk() brings their contents here one by one.
void checkLeaf(const Plan& plan, const Value& value) {
  // The limit itself is already too much, and a large negative amount fails like a positive one.
  if (value.isNumber() && std::abs(value.number()) >= BeyondZ)
    value.fail("the amount can't be shown");
  if (!value.isString()) return;
  const std::string& name = value.string();
  const auto isA = [&](std::string_view extension) { return name.ends_with(extension); };
  if (isA(".png") && !plan.pictures.contains(name))
    value.fail("there is no picture " + value.json());
  if (isA(".plist") && !plan.hasOutput(name)) value.fail("there is no sheet " + value.json());
  if ((isA(".json") || isA(".atlas") || isA(".wav")) && !plan.hasOutput(name))
    value.fail("there is no file " + value.json());
}

// These can't be entries of References, because the table that `option1` points into depends on
// the reward's type.
void checkRewards(const Plan& plan) {
  constexpr int ProductCard = 3, Box = 4;
  for (const Value& reward : objectsOf(plan, Rewards.table)) {
    const int type = reward["type"].integer();
    if (type == ProductCard || type == Box)
      requireRows(plan, {reward["option1"]}, type == Box ? Boxes : Products);
  }
}

void checkEffects(const Plan& plan) {
  const std::vector<Statement> skeletons = plan.statements("skeleton");
  for (const Value& effect : objectsOf(plan, Effects.table)) {
    const Value &file = effect["resourceName"], &animation = effect["aniName"];
    // Compares the skeletons' names with the effect's file. The next line has to stop the bake
    // when there is no match, since the animation is then looked up through this iterator.
    const auto skeleton = std::ranges::find(skeletons, file, &Statement::name);
    if (skeleton == skeletons.end()) file.fail("there is no skeleton " + file.json());
    if (!skeleton->value["animations"].find(animation.string()))
      animation.fail(file.json() + " has no animation " + animation.json());
    // A sound of 0, or none given, means that there is nothing to look up.
    if (effect.number("soundUID", 0) != 0)
      requireRows(plan, {effect["soundUID"]}, {"SoundTable", "UID"});
  }
}

}  // namespace

void checkReferences(const Plan& plan) {
  for (const auto& [path, content] : plan.tables)
    walk(content, [&](const Value& value) { checkLeaf(plan, value); });
  // An entry whose source table is absent yields no ids, so it passes even if its target is absent
  // too.
  for (const auto& [from, to, offset] : References)
    requireRows(plan, valuesOf(plan, from), to, offset);
  checkRewards(plan);
  checkEffects(plan);
}

}  // namespace bake
