#include "Bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <map>

namespace bench {
namespace {

std::map<std::string, void (*)()>& benchmarks() {
  static std::map<std::string, void (*)()> enrolled;
  return enrolled;
}

// Keeps the result in place of printing a table.
struct MeanReporter : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override { mean = runs.at(0).GetAdjustedCPUTime(); }

  double mean = 0;
};

}  // namespace

Benchmark::Benchmark(std::string name, void (*measure)()) {
  benchmarks().emplace(std::move(name), measure);
}

void report(std::string_view name, double value) {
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
  benchmark::ClearRegisteredBenchmarks();
  return reporter.mean;
}

double quantile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::size_t(share * double(samples.size() - 1)));
}

}  // namespace bench

int main(int argc, char** argv) try {
  CLI::App app("Measures the game and prints one \"name value\" line a figure.");
  std::string chosen;
  app.add_option("name", chosen, "The benchmark to run; all of them by default")
      ->check(CLI::IsMember(bench::benchmarks()));
  CLI11_PARSE(app, argc, argv);

  for (const auto& [name, measure] : bench::benchmarks()) {
    if (chosen.empty() || chosen == name) measure();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "bench: {}\n", error.what());
  return 1;
}
