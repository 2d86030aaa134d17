/*
 * Checks the kind of each statement, then runs the recipes and the checks in a fixed order,
 * because later ones use what earlier ones left in the plan.
 */
#include "bake/Recipes.h"

#include <algorithm>

#include "bake/checks/Checks.h"

namespace bake {

void planEverything(Plan& plan) {
  constexpr std::string_view Kinds[] = {"table", "unique",   "text", "sheet",
                                        "image", "skeleton", "sound"};
  // Recipes pick statements by kind, so a misspelt kind would otherwise be skipped silently.
  for (const Statement& statement : plan.notation.statements()) {
    if (std::ranges::count(Kinds, statement.kind) == 0) {
      throw Error(statement.place, "there is no kind of statement called " + statement.kind);
    }
  }
  planTables(plan);
  planTexts(plan);
  planSheets(plan);
  planSkeletons(plan);
  planSounds(plan);
  planLayouts(plan);
  for (const auto check : Checks) check(plan);
}

}  // namespace bake
