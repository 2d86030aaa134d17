/*
 * Passes tagged lines to SDL's log, checking the environment on each call.
 */
#include "engine/system/Log.h"

#include <SDL.h>

namespace engine {

void logDebug(const std::string& tag, const std::string& line) {
  if (SDL_getenv("PELL_DEBUG")) SDL_Log("%s: %s", tag.c_str(), line.c_str());
}

}  // namespace engine
