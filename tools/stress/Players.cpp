/*
 * Makes the saved homes that cases begin with, and sets up a case with one of them.
 * gatherPlayers() runs the game once for each career and keeps the folder it leaves; moveIn()
 * writes such a folder into a case and rolls the device and the clock.
 */
#include "stress/Players.h"

#include "core/util/Calendar.h"
#include "economy/MyStorePlayMainMgr.h"

namespace pell::stress {
namespace {

// Beyond a float and every 64-bit integer, yet well within a double.
constexpr double Fortune = 1e60;

const Career Careers[] = {
    {.theme = 1, .gold = 500, .gems = 50},
    {.theme = 1, .questsLeft = 1, .gold = 1e9, .gems = 1e6, .stones = 500, .cash = 300},
    {.theme = 3, .questsLeft = 0, .gold = 1e12, .gems = 1e12, .stones = 50, .cash = 20},
    {.theme = 5, .questsLeft = 6, .gold = Fortune, .gems = Fortune, .stones = 1e4, .cash = 5000},
    {.theme = 7, .questsLeft = 1, .gold = Fortune, .gems = 1e9, .cash = 250, .rebirthLevel = 2},
    {.theme = 9, .gold = 1e6, .gems = 1e6, .stones = 300, .rebirthLevel = 4},
    {.theme = 11, .questsLeft = 0, .gold = Fortune, .gems = Fortune, .stones = 1e9, .cash = 90'000},
    {.theme = 12,
     .questsLeft = 2,
     .gold = Fortune,
     .gems = Fortune,
     .stones = 1e9,
     .cash = 90'000,
     .rebirthLevel = 30},
};

}  // namespace

Players gatherPlayers(const std::filesystem::path& scratch) {
  // The first entry keeps an empty home, so career N of the table ends up at index N + 1.
  Players players(1);
  for (const Career& career : Careers) {
    plant({}, scratch);
    {
      // The inner scope ends the game before its folder is read.
      Driver game({.home = scratch});
      resumeCareer(game, career);
      restockStands();
      game.wait(1.5);
      wallet().SaveGuests();
      wallet().SaveSignin();
    }
    players.push_back({career, readFolder(scratch)});
  }
  return players;
}

engine::RuntimeOptions moveIn(Case& current, const Folder& home) {
  plant(home, current.folder / "home");
  Dice& dice = current.dice;
  // The last choice sets the clock a day back, so a save can come from the future.
  const double absence =
      dice.among<double>({10, SecondsPerHour, 9 * SecondsPerDay, -SecondsPerDay});
  return {.home = current.folder / "home",
          .frame = dice.among<engine::Size>({{720, 1280}, {1080, 2400}, {1536, 2048}}),
          .virtualClock = Driver::DefaultClock + absence + dice.between(0, 100),
          .deviceLanguage = dice.among({"en", "ko", "zh", "ja"})};
}

}  // namespace pell::stress
