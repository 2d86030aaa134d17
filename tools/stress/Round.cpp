/*
 * Splits the seeds of a round into ranges and gives each range to a forked worker, with at most
 * round.jobs alive at once. A worker plays its seeds in order and appends a case's figures to a
 * file only after that case has passed. The parent waits for a worker to end, adds up its figures
 * and learns from the passed count which seed it had reached. After a failure it reports that seed
 * and queues the rest of the range for a new worker.
 */
#include "stress/Round.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <system_error>

#include "stress/Folder.h"

namespace pell::stress {
namespace {

namespace fs = std::filesystem;

constexpr unsigned PatienceSeconds = 60;
constexpr std::size_t LogLinesShown = 80;

struct Seeds {
  std::uint64_t first = 0;
  std::uint64_t end = 0;
};

// A worker's folder holds the log of its latest case and the figures of those that it has passed.
struct Worker {
  Seeds seeds;
  fs::path folder;

  fs::path log() const { return folder / "log"; }
  fs::path figures() const { return folder / "figures"; }
};

[[noreturn]] void work(const Round& round, const Worker& worker) {
  for (std::uint64_t seed = worker.seeds.first; seed < worker.seeds.end; ++seed) {
    // Reopening empties the log, so it holds one case only. Without a buffer, the last lines reach
    // the file even when the process dies.
    if (!round.verbose && std::freopen(worker.log().c_str(), "w", stderr)) setbuf(stderr, nullptr);
    Case current{seed, Dice(seed), worker.folder / "case", {{"passed", 1}}};
    tell(fmt::format("seed {}", seed));
    try {
      plant({}, current.folder);
      round.play(current);
    } catch (const std::exception& failure) {
      tell(failure.what());
      // Leaves at once, without exit handlers, so no leak report follows the failure in the log.
      std::_Exit(EXIT_FAILURE);
    }
    std::ofstream figures(worker.figures(), std::ios::app);
    for (const auto& [name, value] : current.figures)
      figures << fmt::format("{} {}\n", name, value);
  }
  std::exit(EXIT_SUCCESS);  // by way of the leak checker
}

pid_t start(const Round& round, const Worker& worker) {
  fs::create_directories(worker.folder);
  // Output still in a buffer would be copied by the fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
  if (process == 0) work(round, worker);
  return process;
}

// Returns the number of cases that the worker has passed.
std::uint64_t collect(const Worker& worker, Figures& totals) {
  const double passedBefore = totals["passed"];
  std::ifstream figures(worker.figures());
  std::string name;
  // A worker that passed nothing has left no file, so the loop does not run and the result is 0.
  for (double value = 0; figures >> name >> value;) {
    totals[name] = name.ends_with("_max") ? std::max(totals[name], value) : totals[name] + value;
  }
  return static_cast<std::uint64_t>(totals["passed"] - passedBefore);
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "failed";
  return WTERMSIG(status) == SIGALRM ? "hung"
                                     : fmt::format("died: {}", strsignal(WTERMSIG(status)));
}

void report(const Round& round, const Worker& worker, Seeds guilty, int status) {
  std::deque<std::string> lines;
  std::ifstream log(worker.log());
  for (std::string line; std::getline(log, line) && !line.starts_with("Shadow bytes");) {
    lines.push_back(line);
    if (lines.size() > LogLinesShown) lines.pop_front();
  }
  fmt::print(stderr, "== {} --seed {} --count {} {}\n", round.name, guilty.first,
             guilty.end - guilty.first, describe(status));
  for (const std::string& line : lines) fmt::print(stderr, "   {}\n", line);
}

}  // namespace

bool run(const Round& round, const fs::path& scratch) {
  const std::uint64_t end = round.firstSeed + round.count;
  // The share is rounded up: 1,000 cases over 8 jobs make 125, which a casesPerWorker of 100 cuts
  // to 100, so ten ranges wait. Both jobs and casesPerWorker must be at least 1.
  const std::uint64_t share = std::clamp<std::uint64_t>((round.count + round.jobs - 1) / round.jobs,
                                                        1, round.casesPerWorker);
  std::deque<Seeds> waiting;
  for (std::uint64_t seed = round.firstSeed; seed < end; seed += share) {
    waiting.push_back({seed, std::min(seed + share, end)});
  }

  Figures totals{{"failed", 0}};
  std::map<pid_t, Worker> workers;
  while (!waiting.empty() || !workers.empty()) {
    for (; !waiting.empty() && workers.size() < round.jobs; waiting.pop_front()) {
      const Worker worker{waiting.front(), scratch / std::to_string(waiting.front().first)};
      workers.emplace(start(round, worker), worker);
    }
    int status = 0;
    const auto ended = workers.extract(wait(&status));
    if (!ended) continue;
    const Worker& worker = ended.mapped();
    // This is the first seed that did not pass. If a worker for 101 to 200 dies after 41 passes,
    // 142 is reported and 143 to 200 go back to the queue.
    const std::uint64_t reached = worker.seeds.first + collect(worker, totals);
    if (status != 0) {
      ++totals["failed"];
      // A leak shows only when the worker ends, and may be that of any of its cases.
      const bool atExit = reached == worker.seeds.end;
      report(round, worker, atExit ? worker.seeds : Seeds{reached, reached + 1}, status);
      if (reached + 1 < worker.seeds.end) waiting.push_front({reached + 1, worker.seeds.end});
    }
    // Only now, since the report reads the log in this folder.
    fs::remove_all(worker.folder);
  }

  for (const auto& [name, value] : totals) fmt::print("{}_{} {:.7g}\n", round.name, name, value);
  return totals["failed"] == 0;
}

void tell(const std::string& line) {
  // Each call restarts the countdown. When it runs out, SIGALRM ends the process, which describe()
  // calls hung.
  alarm(PatienceSeconds);
  std::fputs((line + '\n').c_str(), stderr);
}

}  // namespace pell::stress
