#include "engine/system/DisplayLoss.h"

#include <SDL.h>
#include <unistd.h>

#include <string_view>

#include "engine/Runtime.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
// Last: its macros would clash with the engine's names.
#include <X11/Xlib.h>

namespace engine {
namespace {

// Must not return, or the library exits the usual way after all.
int onDisplayLost(::Display* /*display*/) {
  if (Runtime::exists()) {
    preferences().commit();
    files().flush();
  }
  constexpr std::string_view Line = "The display went away. The game is saved and ends.\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, Line.data(), Line.size());
  _exit(1);
}

}  // namespace

void endCleanlyWhenTheDisplayGoes() {
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "x11")
    XSetIOErrorHandler(onDisplayLost);
}

}  // namespace engine
