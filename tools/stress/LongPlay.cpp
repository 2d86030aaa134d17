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

double heapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
  const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  return static_cast<double>(bytes) / (1 << 20);
}

// The store's size comes and goes with themes and rebirths. A leak lifts even the lowest of the
// last quarter's readings over the highest of the first half's.
void checkLevelsOff(const std::string& name, std::span<const double> byMinute, Figures& figures) {
  tell(fmt::format("{} by the minute: {:.0f}", name, fmt::join(byMinute, " ")));
  figures[name + "_max"] = std::ranges::max(byMinute);
  if (byMinute.size() < MinutesToLevelOff) return;
  const double early = std::ranges::max(byMinute.first(byMinute.size() / 2));
  const double late = std::ranges::min(byMinute.last(byMinute.size() / 4));
  const double growth = 100 * (late / early - 1);
  figures[name + "_growth_percent_max"] = growth;
  if (growth > MostGrowthPercent) throw std::runtime_error(name + " does not level off");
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
  }
  game.afterEachFrame({});

  figures["hours"] = played / SecondsPerHour;
  figures["moves"] = moves;
  figures["rebirths"] = wallet().rebirthLevel - rebirthLevel;
  figures["buttons_tried_max"] = static_cast<double>(monkey.buttonsTried());
  checkLevelsOff("nodes", nodes, figures);
  checkLevelsOff("heap_mb", heap, figures);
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
