/*
 * Compares each job with a ledger kept in the data folder, runs the ones that are out of date in
 * parallel, and records the result. The ledger is written twice, first with the due files marked
 * as unfinished and at the end with their new fingerprints, so that an interrupted bake is
 * repeated.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <sstream>

#include "bake/Parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

using Ledger = std::map<std::string, std::uint64_t>;  // the fingerprint of each baked file
constexpr std::string_view LedgerName = ".baked";
// Also what ledger[path] yields for a path it doesn't hold, so isCurrent sees a new file and an
// interrupted one alike.
constexpr std::uint64_t Unfinished = 0;

Ledger readLedger(const fs::path& folder) {
  Ledger ledger;
  std::istringstream lines(readFile(folder / LedgerName).value_or(""));
  std::uint64_t fingerprint = 0;
  // The path is the rest of the line, so it may contain spaces.
  for (std::string path; std::getline(lines >> fingerprint >> std::ws, path);) {
    ledger[path] = fingerprint;
  }
  return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
  std::ostringstream lines;
  for (const auto& [path, fingerprint] : ledger) lines << fingerprint << ' ' << path << '\n';
  writeFile(folder / LedgerName, lines.str());
}

}  // namespace

std::vector<std::string> bakeInto(const fs::path& dataFolder, const Plan& plan,
                                  std::uint64_t version) {
  Ledger ledger = readLedger(dataFolder);
  std::erase_if(ledger, [&](const auto& entry) {
    if (plan.hasOutput(entry.first)) return false;
    fs::remove(dataFolder / entry.first);
    return true;
  });

  std::vector<const Job*> due;
  std::vector<std::string> written;
  for (const Job& job : plan.jobs()) {
    // The version is mixed into each fingerprint, so a new one makes every file stale. A deleted
    // file is baked again, but an edited one isn't noticed.
    const auto isCurrent = [&](const std::string& path) {
      return ledger[path] == (job.fingerprint ^ version) && fs::exists(dataFolder / path);
    };
    if (std::ranges::all_of(job.outputs, isCurrent)) continue;
    due.push_back(&job);
    written.insert(written.end(), job.outputs.begin(), job.outputs.end());
  }

  // Should this bake fail or be killed, the next must not trust what it was about to replace.
  for (const std::string& path : written) ledger[path] = Unfinished;
  writeLedger(dataFolder, ledger);

  inParallel(due.size(), [&](std::size_t index) {
    const std::vector<std::string> contents = due[index]->make();
    for (std::size_t i = 0; i < contents.size(); ++i) {
      writeFile(dataFolder / due[index]->outputs.at(i), contents[i]);
    }
  });

  // Reached only when every job succeeded. After a failure all due jobs stay unfinished, even
  // those that wrote their files.
  for (const Job* job : due) {
    for (const std::string& path : job->outputs) ledger[path] = job->fingerprint ^ version;
  }
  writeLedger(dataFolder, ledger);
  return written;
}

}  // namespace bake
