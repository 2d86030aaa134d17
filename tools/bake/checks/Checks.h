// Rules that the game needs of its data. A check reads `plan.tables` and `plan.pictures`, passes
// when a table it is about isn't there, and stops the bake with `value.fail("why")`.
#pragma once

#include "bake/Plan.h"

namespace bake {

void checkReferences(const Plan& plan);
void checkBoxes(const Plan& plan);
void checkFloorPlans(const Plan& plan);
void checkQuests(const Plan& plan);

inline constexpr void (*Checks[])(const Plan&) = {
    checkReferences,
    checkBoxes,
    checkFloorPlans,
    checkQuests,
};

}  // namespace bake
