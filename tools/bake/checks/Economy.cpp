// What a table of the economy names exists, and a box never holds more than its popup can show.
#include <algorithm>

#include "bake/checks/Checks.h"

namespace bake {

namespace {

// Three rarities with two slots each make 3 × 2 = 6, so a fourth could overflow the popup.
constexpr int MostRaritiesInABox = 3;  // each may fill two of the result popup's six slots
constexpr int ProductCard = 3, Box = 4;

// Hands out one shared empty list when the table is absent or its root isn't a list, so loops over
// its rows do nothing. As a target it works the other way: with no rows to match, requireRows()
// fails every UID that it is asked for.
const List& rowsOf(const Plan& plan, const std::string& name) {
  static const List none;
  const auto table = plan.tables.find("Table/" + name + ".json");
  return table != plan.tables.end() && table->second.isList() ? table->second.list() : none;
}

// `uids` is one UID, or lists of them to any depth.
void requireRows(const Plan& plan, const std::string& table, const Value& uids) {
  // Each nested list is opened until single UIDs are left, so an empty list asks for nothing.
  if (uids.isList()) {
    for (const Value& uid : uids.list()) requireRows(plan, table, uid);
  } else if (std::ranges::none_of(rowsOf(plan, table),
                                  [&](const Value& row) { return row["UID"] == uids; })) {
    uids.fail(table + " has no row " + uids.json());
  }
}

void requirePictures(const Plan& plan, const Value& names) {
  if (names.isList()) {
    for (const Value& name : names.list()) requirePictures(plan, name);
  } else if (!plan.pictures.contains(names.string())) {
    names.fail("there is no picture " + names.json());
  }
}

void checkConstants(const Plan& plan) {
  const auto constants = plan.tables.find("Table/GameDataTable.json");
  if (constants == plan.tables.end()) return;
  for (const auto& [key, value] : constants->second.members()) {
    // Matches by the end of the key, so a new constant whose name ends this way is checked without
    // a change here.
    if (key.ends_with("GotchaUID")) requireRows(plan, "GotchaTable", value);
    if (key == "newOpenProductUIDList") requireRows(plan, "ProductTable", value);
    if (key == "regularGuestSetUIDList") requireRows(plan, "GuestTable", value);
  }
}

void checkBox(const Value& box) {
  for (const std::string band : {"begin", "low", "middle", "high"}) {
    const Value& fixed = box[band + "ThemaFixedDropRateList"];
    const std::vector<double> sure = fixed.numbers(6);
    const std::vector<double> lucky = box[band + "ThemaRandomDropRateList"].numbers(6);
    int rarities = 0;
    // The comparison binds looser than the sum and tighter than +=, so a rarity adds 1 if either
    // list gives it a chance. With sure rates on 1 and 2 and lucky ones on 2 and 3, the count is
    // 3, which still passes. Entry 0 of both lists is left out.
    for (int rarity = 1; rarity <= 5; ++rarity) rarities += sure[rarity] + lucky[rarity] > 0;
    if (rarities > MostRaritiesInABox) fixed.fail("its cards might not fit the six slots");
  }
}

}  // namespace

void checkEconomy(const Plan& plan) {
  checkConstants(plan);
  for (const Value& box : rowsOf(plan, "GotchaTable")) checkBox(box);
  for (const Value& item : rowsOf(plan, "ShopTable_zq"))
    requireRows(plan, "RewardTable", item["goods"]);
  for (const Value& reward : rowsOf(plan, "RewardTable")) {
    // The type decides which table `option1` points into; for other types it isn't looked up here.
    const int type = reward["type"].integer();
    if (type == ProductCard) requireRows(plan, "ProductTable", reward["option1"]);
    if (type == Box) requireRows(plan, "GotchaTable", reward["option1"]);
  }
  for (const Value& product : rowsOf(plan, "ProductTable"))
    requirePictures(plan, product["iconName"]);
  for (const Value& guest : rowsOf(plan, "GuestTable")) {
    requireRows(plan, "LocalizeTextTable", guest["name"]);
  }
}

}  // namespace bake
