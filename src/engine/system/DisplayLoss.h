// When the desktop's display server goes away under the game (a logout, a crash), the library that
// speaks to it ends the process from inside a frame, with the game half torn down. This writes the
// pending saves instead, says why, and ends the process at once.
#pragma once

namespace engine {

// Takes effect on an X11 display; elsewhere it does nothing.
void endCleanlyWhenTheDisplayGoes();

}  // namespace engine
