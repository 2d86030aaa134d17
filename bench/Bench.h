// What every benchmark uses. A file enrols its own with
//
//   const bench::Benchmark enrolled("name", measure);
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// The settings that a benchmark's process runs under, such as a driver's switches.
using Environment = std::vector<std::pair<std::string, std::string>>;

struct Benchmark {
  Benchmark(std::string name, void (*measure)(), Environment environment = {});
};

// Prints one "name value" line.
void report(std::string_view name, double value);

template <class Work>
double milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double threadMilliseconds();

// The processor time that the work takes on this thread, which other programs hardly disturb.
template <class Work>
double cpuMilliseconds(Work&& work) {
  const double start = threadMilliseconds();
  work();
  return threadMilliseconds() - start;
}

// The same for work that is alike each time: the mean of so many repeats, by Google Benchmark.
double meanCpuMilliseconds(int repeats, const std::function<void()>& work);

// The sample that this share of them doesn't exceed; 0.5 gives the median.
double quantile(std::vector<double> samples, double share);

}  // namespace bench
