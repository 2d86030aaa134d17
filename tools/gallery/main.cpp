/*
 * Turns the command line into a list of sittings, one for each exhibit, language and frame wanted,
 * and photographs this process's share of them. Each sitting gets a new game in a temporary home
 * folder. An exhibit's exception or miss is printed and remembered but doesn't stop the sittings
 * after it, and the exit code tells whether there was a problem.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "desktop/CommandLine.h"
#include "engine/base/Misses.h"
#include "gallery/Gallery.h"

using namespace engine;
using namespace pell::gallery;

namespace {

namespace fs = std::filesystem;

// In the order of the game's language indexes.
const std::vector<std::string> Languages{"ko", "en", "zh-Hans", "zh-Hant", "ja"};
const std::vector<Size> Frames{{720, 1280}, {1080, 2400}, {1536, 2048}};

struct Request {
  fs::path folder;
  std::string filter;
  std::optional<std::string> language;
  std::optional<Size> frame;
  // K and N, counted from 1; the default is the whole work.
  std::pair<int, int> share{1, 1};
};

// One version of one exhibit.
struct Sitting {
  const Exhibit* exhibit;
  std::string language;
  Size frame;
};

template <class T>
std::vector<T> versions(const std::optional<T>& chosen, bool varies, const std::vector<T>& all,
                        const T& usual) {
  // A chosen value wins even where the exhibit doesn't vary: with --language ja, one that never
  // varies is taken in Japanese instead of English.
  return varies && !chosen ? all : std::vector{chosen.value_or(usual)};
}

// Without options, an exhibit that varies by both gives 5 x 3 = 15 sittings, one that varies by
// language 5, and one that never varies 1. An empty filter is found in every name.
std::vector<Sitting> plan(const Request& request) {
  std::vector<Sitting> sittings;
  for (const Exhibit& exhibit : Exhibit::all()) {
    if (exhibit.name.find(request.filter) == std::string::npos) continue;
    const bool byBoth = exhibit.varies == Varies::ByLanguageAndFrame;
    const bool byLanguage = byBoth || exhibit.varies == Varies::ByLanguage;
    const bool byFrame = byBoth || exhibit.varies == Varies::ByFrame;
    for (const auto& language : versions(request.language, byLanguage, Languages, {"en"})) {
      for (const Size frame : versions(request.frame, byFrame, Frames, Frames.front())) {
        // Points into the list of exhibits, which must not grow from here on.
        sittings.push_back({&exhibit, language, frame});
      }
    }
  }
  if (sittings.empty()) throw std::runtime_error("no exhibit's name contains " + request.filter);
  return sittings;
}

// False when the exhibit failed or missed anything.
bool photograph(const Sitting& sitting, const fs::path& folder) {
  const std::string& name = sitting.exhibit->name;
  const auto version =
      fmt::format(".{}.{}x{}", sitting.language, sitting.frame.width, sitting.frame.height);
  const int language = std::ranges::find(Languages, sitting.language) - Languages.begin();
  // The process id keeps shares that run side by side in one folder out of each other's home.
  const fs::path home = folder / fmt::format(".home-{}", getpid());

  std::vector<std::string> problems;
  try {
    Studio studio({.home = home, .frame = sitting.frame}, language, folder / name,
                  version + ".png");
    sitting.exhibit->arrange(studio);
    if (studio.photographs() == 0) studio.photograph();
    for (const auto& miss : misses()) problems.push_back("missing " + miss);
  } catch (const std::exception& error) {
    problems.emplace_back(error.what());
  }
  // By now the studio has been destroyed, whether the exhibit failed or not, so its home can go.
  fs::remove_all(home);

  fmt::print("{}{}\n", name, version);
  // Puts the name out before the problems, which go to another stream.
  std::fflush(stdout);
  for (const auto& problem : problems) fmt::print(stderr, "{}{}: {}\n", name, version, problem);
  return problems.empty();
}

int run(const Request& request) {
  const auto [share, shares] = request.share;
  if (share > shares) throw std::runtime_error("--share: K must not be above N");
  const auto sittings = plan(request);
  fs::create_directories(request.folder);
  bool flawless = true;
  // Share 2 of 3 with 7 sittings takes the indexes 1 and 4. The option admits only positive
  // numbers, so share - 1 can't fall below zero.
  for (std::size_t index = share - 1; index < sittings.size(); index += shares) {
    // The call stands before && so that it is made even after a failure.
    flawless = photograph(sittings[index], request.folder) && flawless;
  }
  return flawless ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine(
      "Photographs the game's screens, as DIR/NAME.LANGUAGE.WxH.png. Fails when one of them can't "
      "be reached or misses a picture, a text or a sound.",
      "gallery");
  Request request;
  commandLine.add_option("DIR", request.folder, "Where the pictures go")->required();
  commandLine.add_option("FILTER", request.filter, "Only the exhibits whose name contains this");
  commandLine.add_option("--language", request.language, "Only in this language")
      ->check(CLI::IsMember(Languages));
  pell::addFrameOption(
      commandLine, [&](Size frame) { request.frame = frame; }, "Only in this frame");
  commandLine.add_option("--share", request.share, "Only the K-th of N equal shares of the work")
      ->option_text("K N")
      ->check(CLI::PositiveNumber);
  return pell::runProgram(commandLine, argc, argv, [&] { return run(request); });
}
