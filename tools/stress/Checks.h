// What must hold whatever the player does. Each throws std::runtime_error when it doesn't.
#pragma once

#include <filesystem>

namespace pell::stress {

// No currency, ticket, box or stock is below zero or not a number.
void checkBalances();
// No file of the home has been set aside as damaged.
void checkNothingSetAside(const std::filesystem::path& home);
// For when the game has ended.
void checkNoNodeIsLeft();

}  // namespace pell::stress
