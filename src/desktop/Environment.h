// What the desktop tells the game: where things are, and the player's language.
#pragma once

#include <string>

namespace pell {

// The game's own folder among the user's data, or "" when the user has no home.
std::string userDataFolder();
// Found from the running program, in a build tree or an installation. Throws std::runtime_error
// when it isn't there.
std::string bakedDataFolder();
// Two letters, from LANG.
std::string deviceLanguage();

}  // namespace pell
