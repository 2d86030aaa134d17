// Brings a data folder up to date with a plan.
#pragma once

#include "bake/Plan.h"

namespace bake {

// Runs the jobs whose fingerprint differs from the one in the folder's ledger, and removes what an
// earlier bake made and this one doesn't; anything else in the folder is left alone. A new
// `version` of the baker redoes everything. Returns the paths it wrote.
std::vector<std::string> bakeInto(const std::filesystem::path& dataFolder, const Plan& plan,
                                  std::uint64_t version = 0);

}  // namespace bake
