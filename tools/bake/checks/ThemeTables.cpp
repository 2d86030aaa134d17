/*
 * Turns the positional rows of the theme tables into quests and placements, and finds the layout
 * or decoration that belongs to an id. ThemeTables::of() comes first and gives nothing unless all
 * three tables are there. Its result, and each Quest, refer to rows in the plan instead of owning
 * them, so the plan has to outlive them.
 */
#include "bake/checks/ThemeTables.h"

#include <algorithm>

namespace bake {

namespace {

// Every positional read goes through here, so a short row is reported instead of read past its
// end.
const Value& cell(const Value& row, std::size_t position) {
  if (position >= row.list().size()) row.fail("this row is too short");
  return row.list()[position];
}

// The first match wins; a later row with the same id is never returned.
const Value& rowWith(const List& rows, std::string_view key, const Value& id,
                     const std::string& what) {
  const auto found = std::ranges::find_if(rows, [&](const Value& row) { return row[key] == id; });
  if (found == rows.end()) id.fail("there is no " + what + " " + id.json());
  return *found;
}

}  // namespace

const Value& Quest::at(std::size_t position) const { return cell(row, position); }

std::vector<Quest> questsOf(const Value& theme) {
  std::vector<Quest> quests;
  for (const Value& row : theme["decos"].list()) quests.push_back({row});
  return quests;
}

std::vector<Placement> fixturesOf(const Value& start) {
  std::vector<Placement> fixtures;
  for (const Value& row : start["decos"].list()) {
    fixtures.push_back(
        {cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3), cell(row, 4), cell(row, 5)});
  }
  return fixtures;
}

std::optional<ThemeTables> ThemeTables::of(const Plan& plan) {
  const auto themes = plan.tables.find("Table/DecoThemaTable.json");
  const auto starts = plan.tables.find("Table/DecoThemaStartTable.json");
  const auto decorations = plan.tables.find("decos2.json");
  const auto none = plan.tables.end();
  if (themes == none || starts == none || decorations == none) return std::nullopt;
  return ThemeTables{themes->second.list(), starts->second.list(), decorations->second.list()};
}

const Value& ThemeTables::startOf(const Value& theme) const {
  // The game builds the layout that has the theme's own UID.
  if (!(theme["startThemaUID"] == theme["UID"]))
    theme.fail("startThemaUID must be the theme's UID");
  // The test above makes both UIDs equal, so searching by the theme's own is enough.
  return rowWith(starts, "UID", theme["UID"], "start layout");
}

const Value& ThemeTables::decoration(const Value& uid) const {
  return rowWith(decorations, "uid", uid, "decoration");
}

}  // namespace bake
