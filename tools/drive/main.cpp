/*
 * Declares the options, builds one game from them and hands standard input and output to the
 * command loop. The exit code is 0, or 1 when a command was answered with an error. The options
 * and the clock are locals that the callback captures by reference, so parsing has to fill them
 * before it runs.
 */
#include <ctime>
#include <iostream>

#include "desktop/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Protocol.h"

using namespace pell;

namespace {

// In seconds, which reaches a little past the year 5100.
constexpr std::int64_t LatestClock = 100'000'000'000;

constexpr const char* Description =
    R"(Runs Pell Store without a window or sound, on a virtual clock. Reads a command a line from
standard input and answers each with a line of JSON. Points count from the bottom left.

  wait S             run S seconds of frames
  tap NAME [K]       touch the K-th visible node of that name, top of the screen first, from 0
  touch X Y          a tap
  drag X1 Y1 X2 Y2   a drag
  back               the back key
  away S             S seconds in the background
  tree               list the visible named nodes
  shot FILE          write a PNG of the frame
  stats              what is alive and what was missed
)";

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine(Description, "drive");
  engine::RuntimeOptions options;
  addGameOptions(commandLine, options);
  // Set before parsing, so the present time stands unless --clock overwrites it.
  std::int64_t clock = std::time(nullptr);
  commandLine.add_option("--clock", clock, "Where the virtual clock starts; now by default")
      ->option_text("UNIX_SECONDS")
      ->check(CLI::Range(std::int64_t{0}, LatestClock));

  return runProgram(commandLine, argc, argv, [&] {
    options.virtualClock = static_cast<double>(clock);
    Driver driver(options);
    return serveCommands(driver, std::cin, std::cout) ? 0 : 1;
  });
}
