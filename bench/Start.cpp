// How long a returning player waits: the real program, from its start to the play screen's first
// frame, with stand-ins for the screen and the speakers.
#include <fmt/core.h>
#include <signal.h>

#include <cstdio>
#include <memory>

#include "Bench.h"
#include "LastStore.h"
#include "support/TestRuntime.h"

namespace {

constexpr int Starts = 5;
constexpr int ScenesToPlay = 2;  // the title comes first

// The shell tells its process id, which the game then takes over, and the game logs its scenes.
double timeOneStart(const std::string& home) {
  const std::string command = fmt::format(
      "echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PELL_DEBUG=1 "
      "exec '{}' --home '{}' 2>&1",
      PELL_PROGRAM, home);
  std::unique_ptr<FILE, int (*)(FILE*)> log(nullptr, pclose);
  pid_t game = 0;
  const double waited = bench::milliseconds([&] {
    log.reset(popen(command.c_str(), "r"));
    if (!log || std::fscanf(log.get(), "%d", &game) != 1) throw std::runtime_error("no shell");
    char line[256];
    for (int scenes = 0; scenes < ScenesToPlay;) {
      if (!std::fgets(line, sizeof line, log.get())) throw std::runtime_error("the game ended");
      scenes += std::string_view(line).ends_with("scene: shown\n");
    }
  });
  kill(game, SIGKILL);
  return waited;
}

void measure() {
  const support::TempFolder home;
  {
    pell::Driver game({.home = home.path()});
    bench::openLastStore(game);
  }
  std::vector<double> times;
  for (int start = 0; start < Starts; ++start) times.push_back(timeOneStart(home.path()));
  bench::report("start_ms", bench::quantile(times, 0.5));
}

const bench::Benchmark enrolled("start", measure);

}  // namespace
