// The real program as a returning player starts it, with stand-ins for the screen and the speakers:
// the wait for the play screen's first frame, and the memory it has come to use a little later.
#include <fmt/core.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "Bench.h"
#include "LastStore.h"
#include "support/TestRuntime.h"

namespace {

constexpr int Starts = 5;
constexpr std::chrono::seconds PlayTime{15};

class RunningGame {
 public:
  // The shell tells its process id, which the game then takes over. The game goes with the
  // benchmark, should that end before it can kill it.
  explicit RunningGame(const std::string& home) {
    const std::string command = fmt::format(
        "echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PELL_DEBUG=1 "
        "exec setpriv --pdeathsig KILL '{}' --home '{}' 2>&1",
        PELL_PROGRAM, home);
    log_.reset(popen(command.c_str(), "r"));
    if (!log_ || std::fscanf(log_.get(), "%d", &id_) != 1) throw std::runtime_error("no shell");
  }
  ~RunningGame() { kill(id_, SIGKILL); }

  void awaitPlayScreen() {
    constexpr int Scenes = 2;  // the title comes first
    char line[256];
    for (int shown = 0; shown < Scenes;) {
      if (!std::fgets(line, sizeof line, log_.get())) throw std::runtime_error("the game ended");
      shown += std::string_view(line).ends_with("scene: shown\n");
    }
  }

  double peakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
      if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the game ended");
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> log_{nullptr, pclose};
  pid_t id_ = 0;
};

void measure() {
  const support::TempFolder home;
  {
    pell::Driver game({.home = home.path()});
    bench::openLastStore(game);
  }
  std::optional<RunningGame> game;
  std::vector<double> times;
  for (int start = 0; start < Starts; ++start) {
    game.reset();
    times.push_back(bench::milliseconds([&] { game.emplace(home.path()).awaitPlayScreen(); }));
  }
  bench::report("start_ms", bench::quantile(times, 0.5));
  std::this_thread::sleep_for(PlayTime);
  bench::report("rss_mb", game->peakMegabytes());
}

const bench::Benchmark enrolled("start", measure);

}  // namespace
