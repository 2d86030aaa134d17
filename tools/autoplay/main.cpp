/*
 * Plays the game on a virtual clock and reports how it went. main binds the command line to the
 * options and habits, and the callback given to runProgram completes both and hands them to play.
 * There a Driver runs the game and a Player works it up to the wanted theme. Progress lines go to
 * std::cerr, apart from what goes to std::cout.
 */
#include <unistd.h>

#include <iostream>

#include "autoplay/Appraisal.h"
#include "autoplay/Player.h"
#include "core/util/Calendar.h"
#include "desktop/CommandLine.h"
#include "drive/TempFolder.h"

using namespace pell;
using namespace pell::autoplay;

namespace {

// Small enough for main's cast to double to be exact.
constexpr std::int64_t LatestClock = 100'000'000'000;

constexpr const char* Description =
    R"(Plays Pell Store by real touches, without purchases or videos, and prints a line for each theme
that it finishes. It starts from a fresh save in a folder that it removes afterwards; with --home it
plays on from what is there, and keeps it. Exits with 1 when it is stuck or content is missing.
)";

// The next line is due a full interval after the last one was printed, not after it was due: with
// 900 seconds, a call at 950 prints, and the next line waits for 1850.
auto progressEvery(double seconds) {
  return [seconds, next = seconds](const Logbook& log) mutable {
    if (log.now() < next) return;
    next = log.now() + seconds;
    std::cerr << "  " << log.status() << '\n';
  };
}

void play(const engine::RuntimeOptions& options, const Habits& habits,
          std::optional<unsigned> untilTheme) {
  Driver game(options);
  game.finishLoading();
  const auto lastTheme = static_cast<unsigned>(decoration().themas.size());
  if (lastTheme == 0) throw std::runtime_error("the game has no themes");
  // An empty untilTheme compares less than any number, so without the option this check passes.
  if (untilTheme > lastTheme)
    throw std::runtime_error("--until-theme: the last theme is " + std::to_string(lastTheme));

  Player player(game, std::cout, habits);
  player.finishTheme(untilTheme.value_or(lastTheme));
  // Only a full run goes on to the rebirth; with --until-theme it stops at that theme.
  if (!untilTheme) {
    player.startOver();
    std::cout << "reborn after the last theme, and selling again\n";
  }
  player.log().summarise(player.touches());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine(Description, "autoplay");
  engine::RuntimeOptions options;
  addGameOptions(commandLine, options);
  std::optional<unsigned> untilTheme;
  commandLine.add_option("--until-theme", untilTheme, "Stop when this theme is finished")
      ->option_text("N")
      ->check(CLI::Range(1, 1000));
  Habits habits;
  commandLine.add_option("--most-rebirths", habits.mostRebirths, "On the way to the last theme")
      ->option_text("N")
      ->check(CLI::Range(0, 1000));
  auto clock = static_cast<std::int64_t>(Driver::DefaultClock);
  commandLine.add_option("--clock", clock, "Where the virtual clock starts, which seeds the luck")
      ->option_text("UNIX_SECONDS")
      ->check(CLI::Range(std::int64_t{0}, LatestClock));
  int progressMinutes = 15;
  commandLine.add_option("--progress", progressMinutes, "Game minutes between two progress lines")
      ->option_text("MINUTES")
      ->check(CLI::Range(1, 100'000));

  return runProgram(commandLine, argc, argv, [&] {
    // Declared outside the if, so that the folder lasts until play is over.
    std::optional<TempFolder> scratch;
    if (commandLine.count("--home") == 0) options.home = scratch.emplace().path();
    options.virtualClock = static_cast<double>(clock);
    habits.onTurn = progressEvery(progressMinutes * SecondsPerMinute);
    play(options, habits, untilTheme);
    return 0;
  });
}
