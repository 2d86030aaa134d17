#include "stress/LongPlay.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <span>
#include <utility>

#include "core/util/Calendar.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Display.h"
#include "stress/Checks.h"
#include "stress/Monkey.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pell::stress {
namespace {

constexpr int MovesPerPicture = 100;
// Popups, rows, textures and glyphs are made when first needed, so the early part of a sitting
// grows by rights, and a short sitting says nothing.
constexpr std::size_t MinutesToLevelOff = 60;
constexpr double MostGrowthPercent = 10;
constexpr double MostRisePercent = 5;  // from one third of a stay to the next

double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  return static_cast<double>(bytes) / (1 << 20);
}

// The store that a minute was played in: its theme and the rebirths behind it. What it takes to
// show comes and goes with it, so memory and nodes are compared only within a stay in one store.
using Store = std::pair<unsigned, int>;

double median(std::span<const double> readings) {
  std::vector<double> sorted(readings.begin(), readings.end());
  std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
  return sorted[sorted.size() / 2];
}

// A leak lifts even the lowest of the last quarter's readings of a long stay over the highest of
// its first half's, and keeps rising: each third stands higher than the one before. What the game
// makes the first time it is needed (a tab, a popup, a store's row) lifts the count once and then
// stays, so it passes the first test but not the second.
void checkLevelsOff(const std::string& name, std::span<const double> byMinute,
                    std::span<const Store> stores, Figures& figures) {
  tell(fmt::format("{} by the minute: {:.0f}", name, fmt::join(byMinute, " ")));
  figures[name + "_max"] = std::ranges::max(byMinute);
  for (std::size_t start = 0, end = 0; start < byMinute.size(); start = end) {
    while (end < byMinute.size() && stores[end] == stores[start]) ++end;
    const auto stay = byMinute.subspan(start, end - start);
    if (stay.size() < MinutesToLevelOff) continue;
    const double early = std::ranges::max(stay.first(stay.size() / 2));
    const double late = std::ranges::min(stay.last(stay.size() / 4));
    const double growth = 100 * (late / early - 1);
    const std::size_t third = stay.size() / 3;
    const double first = median(stay.first(third));
    const double second = median(stay.subspan(third, third));
    const double last = median(stay.last(third));
    const double rise = 100 * (std::min(second / first, last / second) - 1);
    figures[name + "_minutes_judged"] += static_cast<double>(stay.size());
    double& most = figures[name + "_growth_percent_max"];
    most = std::max(most, growth);
    if (growth > MostGrowthPercent && rise > MostRisePercent) {
      throw std::runtime_error(
          fmt::format("{} does not level off in minutes {} to {}", name, start + 1, end));
    }
  }
}

// Left alone, a decoration lands and a finished theme gives way to the next.
void checkTheGameGoesOn(Driver& game) {
  constexpr double LongestCeremony = 30;
  PellDecoMgr& themes = PellDecoMgr::getInstance();
  if (!game.waitUntil([&] { return !themes.isInstalling; }, LongestCeremony)) {
    throw std::runtime_error("a decoration never lands");
  }
  const auto hasWork = [&] {
    return !themes.isCurrentThemaComplete() || !themes.GetDecoThemaInfo(wallet().themaUID + 1);
  };
  if (!game.waitUntil(hasWork, LongestCeremony))
    throw std::runtime_error("the theme never changes");
}

void sit(Driver& game, Case& current, int minutes) {
  Figures& figures = current.figures;
  game.finishLoading();
  double played = 0;
  unsigned theme = wallet().themaUID;
  const int rebirthLevel = wallet().rebirthLevel;
  game.afterEachFrame([&](float seconds) {
    played += seconds;
    checkBalances();
    if (std::exchange(theme, wallet().themaUID) + 1 == wallet().themaUID)
      ++figures["theme_changes"];
  });

  Monkey monkey(game, current.dice);
  std::vector<double> nodes, heap;
  std::vector<Store> stores;
  int moves = 0;
  for (int minute = 1; minute <= minutes; ++minute) {
    while (played < minute * SecondsPerMinute) {
      monkey.move();
      if (++moves % MovesPerPicture != 0) continue;
      game.display().draw();
      game.display().present();
    }
    monkey.findTheWayOut();
    checkTheGameGoesOn(game);
    nodes.push_back(engine::Node::liveCount());
    heap.push_back(heapMegabytes());
    stores.emplace_back(wallet().themaUID, wallet().rebirthLevel);
  }
  game.afterEachFrame({});

  figures["hours"] = played / SecondsPerHour;
  figures["moves"] = moves;
  figures["rebirths"] = wallet().rebirthLevel - rebirthLevel;
  figures["buttons_tried_max"] = static_cast<double>(monkey.buttonsTried());
  checkLevelsOff("nodes", nodes, stores, figures);
  checkLevelsOff("heap_mb", heap, stores, figures);
  if (const auto& missed = engine::misses(); !missed.empty()) {
    throw std::runtime_error(fmt::format("missing: {}", fmt::join(missed, ", ")));
  }
}

}  // namespace

void playLong(Case& current, const Players& players, int minutes) {
  const Player& player = players[current.seed % players.size()];
  tell(fmt::format("from theme {}", player.career.theme));
  const engine::RuntimeOptions options = moveIn(current, player.home);
  {
    Driver game(options);
    sit(game, current, minutes);
    game.restart();
    game.finishLoading();
  }
  checkNothingSetAside(options.home);
  checkNoNodeIsLeft();
}

}  // namespace pell::stress
