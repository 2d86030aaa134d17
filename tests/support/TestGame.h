// The whole game for one test, on its baked data and a home that is removed afterwards. It starts
// on the play screen; everything else is the Driver's.
#pragma once

#include "drive/Driver.h"
#include "support/TestRuntime.h"

namespace support {

struct GameSetup {
  engine::Size frame{720, 1280};
  std::string deviceLanguage = "en";
  double clock = pell::Driver::DefaultClock;
  // Plants preferences and saves, with `preferences()` and `files().write`.
  std::function<void()> beforeLaunch;
  // Data files that stand in for the baked ones, as name and content.
  std::vector<std::pair<std::string, std::string>> data;
  bool stayOnTitle = false;
};

// A base of its own, so that the folders are there before the game starts and after it ends.
struct GameFolders {
  explicit GameFolders(const GameSetup& setup) {
    for (const auto& [name, content] : setup.data) data.put(name, content);
  }

  TempFolder home;
  TempFolder data;
};

class TestGame : public GameFolders, public pell::Driver {
 public:
  explicit TestGame(const GameSetup& setup = {})
      : GameFolders(setup),
        Driver({.home = home.path(),
                .dataFolders = {data.path()},
                .frame = setup.frame,
                .virtualClock = setup.clock,
                .deviceLanguage = setup.deviceLanguage},
               setup.beforeLaunch) {
    if (!setup.stayOnTitle) finishLoading();
  }

  // Closes the game and plays on `secondsClosed` later, from its saves.
  void reopen(double secondsClosed = 0) {
    restart(secondsClosed);
    finishLoading();
  }
};

}  // namespace support
