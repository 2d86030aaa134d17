// What the automatic player notes about the pace of the game. Times are seconds on the game's clock
// since the play began, breaks included; only waits leave the breaks out.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace pell::autoplay {

enum class Deed {
  // Purchases that end a wait: a step of a quest, or something that lifts an income noticeably.
  BuildStep,
  StoreOpened,
  StoreLevels,
  ProductLevels,
  ProductPromoted,
  Hire,
  // The rest.
  StaffLevel,
  StaffPromoted,
  RegularLevel,
  ShopBox,
  Boost,
  Restock,
  ProductSwapped,
  Gift,
  Safe,
  Award,
  Skill,
  Call,
  Count,
};

class Logbook {
 public:
  struct Theme {
    unsigned number = 0;
    double finishedAt = 0;
    int rebirths = 0;
    double income = 0;        // gold a second, with the staff's skills averaged in
    double longestWait = 0;   // between two purchases
    double longestQuest = 0;  // between two cleared quests
  };
  struct Rebirth {
    double at = 0;
    unsigned quest = 0;    // the ground that was given up
    double runLength = 0;  // what the run before took to get there
    std::optional<double> regainedIn;
  };

  // Writes the lines to `report` as they come about.
  explicit Logbook(std::ostream& report);

  // Looks at the game. To be called between any two errands.
  void observe();
  // Answers true, as the last link of an errand's chain.
  bool note(Deed deed);
  void noteBreak(double seconds);
  void summarise(int touches);

  double now() const;
  double sinceLastQuest() const { return played() - lastQuestAt_; }
  int count(Deed deed) const { return deeds_[static_cast<std::size_t>(deed)]; }
  bool hasFinished(unsigned theme) const { return lastFinished_ >= theme; }
  // One line on where the player stands.
  std::string status() const;

  std::optional<double> firstSaleAt, rebirthOpenAt;
  std::vector<Theme> themes;  // each when it was first finished
  std::vector<Rebirth> rebirths;

 private:
  double played() const { return now() - closedFor_; }
  void observeQuests();
  void finishTheme();

  std::ostream& report_;
  const double start_;
  double closedFor_ = 0;
  // In time played.
  double lastPurchaseAt_ = 0, lastQuestAt_ = 0, runBeganAt_ = 0;
  Theme current_;
  unsigned lastFinished_, quest_;
  int rebirthLevel_;
  std::array<int, static_cast<std::size_t>(Deed::Count)> deeds_{};
};

std::string clockText(double seconds);

}  // namespace pell::autoplay
