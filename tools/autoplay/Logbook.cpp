/*
 * Times the player's progress by comparing the game's state with what was seen at the previous
 * look. A look handles first sale and rebirth, then the waits, then the quest, which may in turn
 * finish a theme. That order matters, as the earlier steps still need the old quest and the old
 * purchase time. Milestones are stamped with the full clock, while waits and runs use the time
 * played, which leaves breaks out.
 */
#include "autoplay/Logbook.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "autoplay/Appraisal.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "engine/system/Clock.h"

namespace pell::autoplay {
using fmt::format;

namespace {

// One name for each Deed, in the enum's order. The assertion below catches a missing name but not
// two that have changed places.
constexpr std::array DeedNames{"build steps",
                               "stores opened",
                               "store upgrades",
                               "product upgrades",
                               "products promoted",
                               "hires",
                               "staff levels",
                               "staff promoted",
                               "regulars' levels",
                               "shop boxes",
                               "boosts",
                               "restocks",
                               "swaps",
                               "gifts",
                               "safes",
                               "awards claimed",
                               "staff skills",
                               "calls"};
static_assert(DeedNames.size() == underlying(Deed::Count));

constexpr unsigned FirstLostTheme = 3;  // a rebirth leaves the ones before it finished

double clockSeconds() { return static_cast<double>(engine::wallClock().microseconds()) / 1e6; }

}  // namespace

std::string clockText(double seconds) { return MakeTimeStringEx(saturate(seconds)); }

// The present state is the baseline, so the first look doesn't take it for progress. With
// maxThemaUID at 4, themes 1 to 3 count as finished and will not be reported.
Logbook::Logbook(std::ostream& report)
    : report_(report),
      start_(clockSeconds()),
      lastFinished_(wallet().maxThemaUID - 1),
      quest_(decoration().nextQuestUID()),
      rebirthLevel_(wallet().rebirthLevel) {}

double Logbook::now() const { return clockSeconds() - start_; }

bool Logbook::note(Deed deed) {
  ++deeds_[underlying(deed)];
  // Relies on the enum's order: everything up to Hire ends a wait, so a new deed must be put on
  // the right side of it.
  if (deed <= Deed::Hire) lastPurchaseAt_ = played();
  return true;
}

// To be called once the clock has moved past the break. Time played then stands where it stood
// before, and the break doesn't lengthen a wait.
void Logbook::noteBreak(double seconds) { closedFor_ += seconds; }

void Logbook::observe() {
  if (!firstSaleAt && wallet().goldPerSecond > 0) {
    firstSaleAt = now();
    report_ << format("first sale at {}", clockText(now())) << std::endl;
  }
  if (!rebirthOpenAt && rebirthLevel_ == 1 && wallet().canRebirth()) {
    rebirthOpenAt = now();
    report_ << format("rebirth opens at {}", clockText(now())) << std::endl;
  }
  // Stores the new level and compares the old one with it, so a rebirth is recorded once.
  if (std::exchange(rebirthLevel_, wallet().rebirthLevel) != wallet().rebirthLevel) {
    // quest_ still holds the quest reached before the rebirth, because observeQuests hasn't run
    // yet.
    rebirths.push_back({now(), quest_, played() - runBeganAt_, {}});
    runBeganAt_ = played();
  }
  // Measured on every look, since a purchase resets the start of the wait without recording how
  // long it was.
  current_.longestWait = std::max(current_.longestWait, played() - lastPurchaseAt_);
  current_.longestQuest = std::max(current_.longestQuest, sinceLastQuest());
  if (decoration().nextQuestUID() != quest_) observeQuests();
}

void Logbook::observeQuests() {
  quest_ = decoration().nextQuestUID();
  // Any change of quest resets both waits, including the fall back to an early quest after a
  // rebirth.
  lastQuestAt_ = lastPurchaseAt_ = played();  // auto build buys without the player's hands

  Rebirth* last = rebirths.empty() ? nullptr : &rebirths.back();
  // Holds once the quest given up at the last rebirth is reached again. A run of 3600 seconds
  // regained in 1200 is reported as 3.0 times as fast.
  if (last && !last->regainedIn && quest_ >= last->quest) {
    last->regainedIn = played() - runBeganAt_;
    report_ << format("rebirth {} at {}: {} of play regained in {}, {:.1f} times as fast",
                      rebirthLevel_ - 1, clockText(last->at), clockText(last->runLength),
                      clockText(*last->regainedIn), last->runLength / *last->regainedIn)
            << std::endl;
  }
  // A theme played again after a rebirth is already counted as finished, so its first record
  // stands.
  if (decoration().isCurrentThemaComplete() && !hasFinished(wallet().themaUID)) finishTheme();
}

void Logbook::finishTheme() {
  // Hands over the waits gathered so far and starts the next theme from zero.
  Theme& theme = themes.emplace_back(std::exchange(current_, {}));
  theme.number = lastFinished_ = wallet().themaUID;
  // Finishing theme 1 or 2 moves the start of the run, so the first run is timed from the end of
  // theme 2, in line with later ones that don't replay those themes.
  if (theme.number < FirstLostTheme) runBeganAt_ = played();
  theme.finishedAt = now();
  // The level starts at 1, before any rebirth.
  theme.rebirths = rebirthLevel_ - 1;
  theme.income = averageIncome();
  std::string shelf;
  // A product opened in theme 3 with grade 2 is written as 3*2.
  for (const ProductData* product : catalogue().displayList)
    shelf += format(" {}*{}", product->info->openThemaUID, product->grade);
  report_ << format(
                 "theme {:2}  time {}  rebirths {}  income {:>6}/s  longest wait {}  longest "
                 "quest {}  products{}",
                 theme.number, clockText(theme.finishedAt), theme.rebirths,
                 money2String(theme.income), MakeTimeString(saturate(theme.longestWait)),
                 MakeTimeString(saturate(theme.longestQuest)), shelf)
          << std::endl;
}

std::string Logbook::status() const {
  const DecoThemaInfo& theme = *decoration().currentThema();
  return format("{}  theme {}, quest {}/{}, {} gold/s, {} gems/s, {} stones, {} cash",
                clockText(now()), theme.UID, decoration().GetDecoThemaProgress(theme.UID),
                theme.quests.size(), money2String(averageIncome()), money2String(gemsPerSecond()),
                money2String(wallet().enchantStone), wallet().cash);
}

void Logbook::summarise(int touches) {
  std::vector<std::string> counts;
  // Deeds that never happened are listed too, with a zero.
  for (std::size_t i = 0; i < deeds_.size(); ++i)
    counts.push_back(format("{} {}", deeds_[i], DeedNames[i]));
  report_ << format("{} played and {} away, {} touches: {}", clockText(played()),
                    clockText(closedFor_), touches, fmt::join(counts, ", "))
          << std::endl;
}

}  // namespace pell::autoplay
