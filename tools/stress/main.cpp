/*
 * Reads the command line, prepares the players and runs the chosen round on them. The players are
 * made once, before any worker is forked, so each worker inherits them in memory and need not play
 * them again. The round's play function captures local variables by reference, so these must
 * outlive run().
 */
#include <unistd.h>

#include <optional>
#include <thread>

#include "desktop/CommandLine.h"
#include "stress/Inputs.h"
#include "stress/Kills.h"
#include "stress/LongPlay.h"

using namespace pell;
using namespace pell::stress;
namespace fs = std::filesystem;

namespace {

constexpr const char* Description =
    R"(Tries to break Pell Store, and prints a "name value" line for each figure.

  kills    kill the game while it saves; the next start must have the progress (1,000 cases)
  inputs   spoil a save, table, setting or remote reply, then start and play (10,000 cases)
  monkey   play at random for a long time (12 cases)

Case N of a round has the seed SEED + N, and a failure is told with the seed that repeats it.
)";

constexpr std::uint64_t ShortCasesPerWorker = 100;

// In memory where the system offers that: the cases write thousands of saves.
struct Scratch {
  // Workers inherit this object through fork but leave by exit functions, which do not unwind the
  // stack, so only the parent removes the folder.
  ~Scratch() { fs::remove_all(path); }

  fs::path path = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path()) /
                  ("pellstore-stress-" + std::to_string(getpid()));
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Memory is used again soon, which makes a start cheaper, and a case that eats it fails
// before the machine does. For long stacks of allocations: ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
  // The sanitizer's runtime finds this function by its name, and ASAN_OPTIONS can override what it
  // returns. The memory limit holds for each process, so 8 jobs may take up to 16,000 MB together.
  return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1:malloc_context_size=2:"
         "hard_rss_limit_mb=2000:handle_abort=1:intercept_tls_get_addr=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
#endif

int main(int argc, char** argv) {
  CLI::App commandLine(Description, "stress");
  // hardware_concurrency() may return 0 when the number is unknown, and run() divides by jobs.
  Round round{.jobs = std::max(1u, std::thread::hardware_concurrency())};
  // Stays empty unless given, because the default differs from round to round.
  std::optional<std::uint64_t> count;
  int minutes = 120;
  commandLine.add_option("round", round.name)
      ->required()
      ->check(CLI::IsMember({"kills", "inputs", "monkey"}));
  commandLine.add_option("--seed", round.firstSeed, "Of the first case; 1 by default")
      ->check(CLI::Range(0, 1'000'000'000));
  commandLine.add_option("--count", count, "The number of cases")->check(CLI::Range(1, 10'000'000));
  commandLine.add_option("--minutes", minutes, "Of game time in a monkey case; 120 by default")
      ->check(CLI::Range(1, 100'000));
  commandLine.add_option("--jobs", round.jobs, "Cases at a time; one a core by default")
      ->check(CLI::Range(1, 256));
  commandLine.add_flag("--verbose", round.verbose, "Show every move");

  return runProgram(commandLine, argc, argv, [&] {
    const Scratch scratch;
    const Players players = gatherPlayers(scratch.path / "players");
    // Declared out here because the play function refers to it until run() returns; inside the
    // branch it would be gone by then.
    std::optional<Inputs> inputs;
    if (round.name == "kills") {
      round.play = [&](Case& current) { killAndRestart(current, players); };
      round.count = count.value_or(1'000);
      round.casesPerWorker = ShortCasesPerWorker;
    } else if (round.name == "inputs") {
      inputs.emplace(players);
      round.play = [&](Case& current) { inputs->spoilAndPlay(current); };
      round.count = count.value_or(10'000);
      round.casesPerWorker = ShortCasesPerWorker;
    } else {
      // casesPerWorker stays at 1 here, so each long case has a process to itself and a leak at
      // exit points to one seed.
      round.play = [&](Case& current) { playLong(current, players, minutes); };
      round.count = count.value_or(12);
    }
    return run(round, scratch.path) ? 0 : 1;
  });
}
