// Runs numbered cases in worker processes, so that a crash, a hang or a sanitizer's report costs
// one case and is told with the seed that repeats it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "stress/Dice.h"

namespace pell::stress {

// Added up over a round. Of a figure whose name ends in "_max" the greatest is kept.
using Figures = std::map<std::string, double>;

struct Case {
  std::uint64_t seed;
  Dice dice;
  std::filesystem::path folder;  // empty, and its own
  Figures figures;
};

struct Round {
  std::string name;
  // Fails by throwing, dying or hanging.
  std::function<void(Case&)> play;
  std::uint64_t firstSeed = 1;
  std::uint64_t count = 1;
  // Fresh memory is most of what a short case costs, so those share a process.
  std::uint64_t casesPerWorker = 1;
  unsigned jobs = 1;
  bool verbose = false;  // shows all that the cases tell, not only the end of a failed one
};

// Prints a "name value" line for each figure. False when a case has failed.
bool run(const Round& round, const std::filesystem::path& scratch);

// Says what the case is about to do. One that says nothing for a minute counts as hung.
void tell(const std::string& line);

}  // namespace pell::stress
