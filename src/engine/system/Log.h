// The platform's log.
#pragma once

#include <string>

namespace engine {

// Shown on the desktop only when the environment has PELL_DEBUG.
void logDebug(const std::string& tag, const std::string& line);

}  // namespace engine
