/*
 * Reads the command line, then builds the game and its window and runs the event loop until it
 * returns.
 */
#include "desktop/CommandLine.h"
#include "desktop/DesktopGame.h"
#include "engine/EventLoop.h"
#include "engine/graphics/Display.h"

using namespace engine;
using namespace pell;

int main(int argc, char** argv) {
  CLI::App commandLine(
      "Pell Store, an idle store-management game.\n"
      "The mouse is your finger, the wheel scrolls lists and Escape goes back.",
      "pellstore");
  RuntimeOptions options{.sound = true};
  addGameOptions(commandLine, options);
  commandLine.set_version_flag("--version", PELL_VERSION);

  return runProgram(commandLine, argc, argv, [&] {
    // The game comes before the display, which asks the current application for its surface
    // format. Locals die in reverse, so the display goes first.
    DesktopGame game(options);
    Display display({.visible = true,
                     .title = "Pell Store",
                     .vsync = true,
                     .format = Application::current()->surfaceFormat()});
    display.setIcon("icon.png");
    game.launch();
    runEventLoop(game.runtime(), display);
    return 0;
  });
}
