// Rules that the game needs of its data. A check reads `plan.tables` and `plan.pictures`, passes
// when a table it is about isn't there, and stops the bake with `value.fail("why")`.
#pragma once

#include "bake/Plan.h"

namespace bake {

void checkEconomy(const Plan& plan);
void checkMovies(const Plan& plan);
void checkFloorPlans(const Plan& plan);
void checkQuests(const Plan& plan);

inline constexpr void (*Checks[])(const Plan&) = {
    checkEconomy,
    checkMovies,
    checkFloorPlans,
    checkQuests,
};

}  // namespace bake
