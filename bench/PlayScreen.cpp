// The game at its heaviest: the last store, complete, stocked and full of customers.
#include <fmt/core.h>

#include <algorithm>

#include "Bench.h"
#include "LastStore.h"
#include "engine/graphics/Display.h"
#include "support/TestRuntime.h"

namespace {

using namespace pell;

constexpr int Tabs = 6;
constexpr int FramesPerSecond = 60;
constexpr int MeasuredSeconds = 60;
constexpr int SimulatedSeconds = 600;

// The work, and the drawing of the frame that it leads to; rasterising is left off the clock.
double frameCost(Driver& game, const std::function<void()>& work) {
  const double cost = bench::cpuMilliseconds([&] {
    work();
    game.display().draw();
  });
  game.display().present();
  return cost;
}

struct Frames {
  std::vector<double> costs;
  int mostDrawCalls = 0;
};

Frames play(Driver& game, int seconds) {
  Frames frames;
  for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
    if (frame % FramesPerSecond == 0) restockStands();
    frames.costs.push_back(frameCost(game, [&] { game.step(); }));
    frames.mostDrawCalls = std::max(frames.mostDrawCalls, game.display().drawCalls());
  }
  return frames;
}

double openTab(Driver& game, int tab) {
  const engine::Node& button = game.node(fmt::format("Bottom_button{}", tab));
  return frameCost(game, [&] { game.tap(button); });
}

void measureFrames() {
  const support::TempFolder home;
  Driver game({.home = home.path()});
  bench::openLastStore(game);
  play(game, 1);

  // A tab's first opening is its slowest: none of its pictures and letters have been drawn yet.
  std::pair<double, int> busiest;
  const auto slowestOfARound = [&] {
    double slowest = 0;
    for (int tab = Tabs; tab >= 1; --tab) {
      slowest = std::max(slowest, openTab(game, tab));
      busiest = std::max(busiest, {bench::quantile(play(game, 1).costs, 0.5), tab});
    }
    return slowest;
  };
  const double slowestFirstSwitch = slowestOfARound();
  const double slowestLaterSwitch = slowestOfARound();
  openTab(game, busiest.second);
  const Frames frames = play(game, MeasuredSeconds);

  bench::report("frame_cpu_ms", bench::quantile(frames.costs, 0.5));
  bench::report("frame_cpu_p999_ms", bench::quantile(frames.costs, 0.999));
  bench::report("draw_calls", frames.mostDrawCalls);
  bench::report("tab_switch_ms", slowestFirstSwitch);
  bench::report("tab_switch_again_ms", slowestLaterSwitch);
}

void measureSimulation() {
  const support::TempFolder home;
  Driver game({.home = home.path()});
  bench::openLastStore(game);
  const auto tradeASecond = [&] { bench::trade(game, 1); };
  bench::report("sim_speed", 1000 / bench::meanCpuMilliseconds(SimulatedSeconds, tradeASecond));
}

// A phone's graphics chip rasterises the frame; the software driver that stands in for it here
// would charge that to the game's own thread, so it is told to leave the pixels out, and to start
// no rasterising threads, which the game's thread would otherwise wake for nothing every frame.
const bench::Benchmark frames("frames", measureFrames,
                              {{"LP_NO_RAST", "1"}, {"LP_NUM_THREADS", "0"}});
const bench::Benchmark simulation("simulation", measureSimulation);

}  // namespace
