// The positional rows of the two theme tables, by name, for the checks that read them.
#pragma once

#include <optional>

#include "bake/Plan.h"

namespace bake {

// Where a start layout or a quest puts a decoration.
struct Placement {
  Value sid, decoUid, category, x, y, direction;
};

struct Quest {
  const Value& row;

  const Value& at(std::size_t position) const;
  const Value& uid() const { return at(0); }
  int type() const { return at(1).integer(); }
  bool isBuild() const { return type() == 0; }
  bool isTimed() const { return type() == 1 || type() == 9; }
  const Value& picture() const { return at(isBuild() ? 4 : 2); }
  List textIds() const { return {at(isBuild() ? 5 : 3), at(isBuild() ? 6 : 4)}; }
  List amounts() const { return isBuild() ? List{at(13)} : List{at(5), at(7), at(8)}; }

  // Of a build quest.
  Placement placement() const { return {at(0), at(7), at(2), at(8), at(9), at(10)}; }
  double price() const { return at(12).number() * at(13).number(); }
};

std::vector<Quest> questsOf(const Value& theme);
std::vector<Placement> fixturesOf(const Value& start);

struct ThemeTables {
  // None unless the content has all three tables.
  static std::optional<ThemeTables> of(const Plan& plan);

  const Value& startOf(const Value& theme) const;
  const Value& decoration(const Value& uid) const;

  const List& themes;
  const List& starts;
  const List& decorations;
};

}  // namespace bake
