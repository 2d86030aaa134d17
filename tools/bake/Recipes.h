// The recipes: one for each kind of source.
#pragma once

#include "bake/Plan.h"

namespace bake {

void planTables(Plan& plan);
void planTexts(Plan& plan);
void planSheets(Plan& plan);
void planSkeletons(Plan& plan);
void planSounds(Plan& plan);
void planLayouts(Plan& plan);

// All of the above in that order, then the checks.
void planEverything(Plan& plan);

}  // namespace bake
