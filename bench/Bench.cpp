/*
 * Enrols benchmarks, runs them and gives them their timing and printing tools. Enrolment happens
 * in constructors of static objects, so the map is filled before main looks at it. Without a name,
 * main starts this same executable again for one benchmark after another, in the map's
 * alphabetical order, and returns 0 only if every child did. With a name, it applies that
 * benchmark's environment and measures in this very process.
 */
#include "Bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

struct Enrolled {
  void (*measure)();
  Environment environment;
};

std::map<std::string, Enrolled>& benchmarks() {
  // Built on first use, because the enrolling objects of different files are constructed in no
  // fixed order.
  static std::map<std::string, Enrolled> enrolled;
  return enrolled;
}

// Each benchmark runs in a process of its own, so that none inherits another's caches, memory or
// graphics driver, and the driver reads the benchmark's settings when it first starts.
bool runAlone(const std::string& name) {
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "bench", name.c_str(), nullptr);
    // Reached only when execl fails. _exit leaves the parent's buffers and exit handlers alone,
    // and 127 makes the parent count a failure.
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Keeps the result in place of printing a table.
struct MeanReporter : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override { mean = runs.at(0).GetAdjustedCPUTime(); }

  double mean = 0;
};

}  // namespace

Benchmark::Benchmark(std::string name, void (*measure)(), Environment environment) {
  // emplace keeps the first entry when a name is enrolled twice.
  benchmarks().emplace(std::move(name), Enrolled{measure, std::move(environment)});
}

void report(std::string_view name, double value) {
  // Three decimals at most, then six significant digits: 16.66667 prints as 16.667.
  fmt::print("{} {:g}\n", name, std::round(value * 1000) / 1000);
  std::fflush(stdout);
}

double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double meanCpuMilliseconds(int repeats, const std::function<void()>& work) {
  const auto repeat = [&](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark("work", repeat)->Iterations(repeats)->Unit(benchmark::kMillisecond);
  MeanReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Without this, a second call in the same process would run the earlier work again.
  benchmark::ClearRegisteredBenchmarks();
  return reporter.mean;
}

double quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is rounded down: of 600 samples, 0.5 gives 299.5 and so the 300th smallest.
  return samples.at(std::size_t(share * double(samples.size() - 1)));
}

}  // namespace bench

int main(int argc, char** argv) try {
  CLI::App app("Measures the game and prints one \"name value\" line a figure.");
  std::string chosen;
  app.add_option("name", chosen, "The benchmark to run; all of them by default")
      ->check(CLI::IsMember(bench::benchmarks()));
  CLI11_PARSE(app, argc, argv);

  if (chosen.empty()) {
    bool passed = true;
    // runAlone stands first, so that one failure doesn't skip the benchmarks after it.
    for (const auto& entry : bench::benchmarks()) passed = bench::runAlone(entry.first) && passed;
    return passed ? 0 : 1;
  }
  const bench::Enrolled& benchmark = bench::benchmarks().at(chosen);
  for (const auto& [name, value] : benchmark.environment) setenv(name.c_str(), value.c_str(), 1);
  benchmark.measure();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
