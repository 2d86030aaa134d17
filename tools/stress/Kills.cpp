// A rehearsal notes the progress after every frame and finds the frame to die in. The victim, a
// process of its own, then plays the same game up to that frame.
#include "stress/Kills.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>

#include "engine/system/Files.h"
#include "stress/Checks.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace pell::stress {
namespace {

constexpr double MostSecondsLost = 2;
constexpr std::size_t LongestRehearsalFrames = 1800;

// What the kill waits for: a change of that subject of the progress, or with none a random frame.
struct Occasion {
  const char* name;
  const char* subject;
  std::vector<std::string> buttons;  // that lead there
  bool (*suits)(const Career&) = [](const Career&) { return true; };
};

const Occasion AnyMoment{"any_moment", nullptr, {}};
const Occasion Occasions[] = {
    AnyMoment,
    AnyMoment,
    {"purchase",
     "purse",
     {"Button_payment", "pakage1_price", "bill_price1", "Button_buy"},
     [](const Career& c) { return c.cash > 0; }},
    {"upgrade",
     "stores",
     {"Bottom_button3", "upgrade_Button"},
     [](const Career& c) { return c.cash > 0; }},
    {"theme_change",
     "theme",
     {"Bottom_button1", "Button", "setup"},
     [](const Career& c) { return c.questsLeft.value_or(2) < 2; }},
    {"rebirth",
     "rebirth",
     {"Button_my", "Button_rebirth", "Button_s", "Button_double"},
     [](const Career& c) { return c.theme >= 7; }},
};

struct Play {
  engine::RuntimeOptions options;
  Dice dice;
  std::vector<std::string> favourites;

  // Until `goesOn`, which is asked after each frame, says no.
  void run(const std::function<bool(float)>& goesOn) const {
    Driver game(options);
    game.finishLoading();
    bool playing = goesOn(0);
    game.afterEachFrame([&](float seconds) { playing = playing && goesOn(seconds); });
    Dice throws = dice;
    for (Monkey monkey(game, throws, favourites); playing;) monkey.move();
  }
};

struct Frame {
  double seconds = 0;  // of play
  Progress progress;
};

// The frames up to the fatal one. `occasion` becomes any moment when it never arises.
std::vector<Frame> rehearse(const Play& play, const Occasion*& occasion, Dice& dice) {
  const std::size_t limit =
      occasion->subject ? LongestRehearsalFrames : 2 + dice.below(LongestRehearsalFrames / 2);
  std::vector<Frame> frames;
  bool arose = false;
  play.run([&](float seconds) {
    frames.push_back({frames.empty() ? 0 : frames.back().seconds + seconds, Progress::now()});
    const char* subject = occasion->subject;
    arose = subject &&
            frames.back().progress.subjects[subject] != frames.front().progress.subjects[subject];
    return !arose && frames.size() < limit;
  });
  if (!arose) occasion = &AnyMoment;
  return frames;
}

// From now on no file can grow beyond that many bytes.
void fillTheDisk(rlim_t room) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{room, room};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Saving takes microseconds, which another process could never aim at. So the kernel is asked to
// send the signal: when the folder next changes in a certain way, or after a very short time.
void lightTheFuse(const std::string& home, Dice& dice) {
  if (dice.oneIn(2)) {
    const int folder = open(home.c_str(), O_RDONLY | O_DIRECTORY);
    fcntl(folder, F_SETSIG, SIGKILL);
    fcntl(folder, F_NOTIFY, dice.among({DN_CREATE, DN_MODIFY, DN_RENAME, DN_RENAME}));
    return;
  }
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  timer_t timer{};
  timer_create(CLOCK_MONOTONIC, &death, &timer);
  const itimerspec delay{.it_value = {.tv_nsec = 1 + static_cast<long>(dice.below(2'000'000))}};
  timer_settime(timer, 0, &delay, nullptr);
}

// A real disk keeps up with real seconds, so the victim, which is far faster, waits for it before
// the disk fills up and before the fatal frame.
void playToTheDeath(const Play& play, std::size_t fatalFrame, std::optional<std::size_t> fullFrom,
                    Dice& dice) {
  std::size_t frame = 0;
  play.run([&](float) {
    if (frame == fullFrom || frame + 1 >= fatalFrame) engine::files().flush();
    if (frame == fullFrom) fillTheDisk(dice.among<rlim_t>({0, 100, 1000, 4000}));
    if (frame + 1 == fatalFrame) lightTheFuse(play.options.home, dice);
    return ++frame <= fatalFrame || raise(SIGKILL) != 0;
  });
}

void runVictim(const std::function<void()>& life) {
  const pid_t victim = fork();
  if (victim == 0) {
    life();
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  if (victim < 0 || waitpid(victim, &status, 0) < 0 || !WIFSIGNALED(status) ||
      WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error(fmt::format("the game ended before it was killed: status {}", status));
  }
}

// How long before `safeUntil` the player last had what has been restored.
double secondsLost(const Progress& restored, const std::vector<Frame>& frames, double safeUntil) {
  double worst = 0;
  const auto check = [&](const std::string& what, auto had) {
    const auto last = std::find_if(frames.rbegin(), frames.rend(),
                                   [&](const Frame& frame) { return had(frame.progress); });
    if (last == frames.rend()) throw std::runtime_error(what + ": the player never had that");
    const double lost = safeUntil - last->seconds;
    if (lost > MostSecondsLost)
      throw std::runtime_error(fmt::format("{}: {:.1f} s lost", what, lost));
    worst = std::max(worst, lost);
  };
  for (const auto& restoredSubject : restored.subjects) {
    const auto& subject = restoredSubject.first;
    const auto& numbers = restoredSubject.second;
    if (const auto& last = frames.back().progress.subjects.at(subject); last != numbers) {
      tell(fmt::format("{} at the kill: {}", subject, fmt::join(last, " ")));
      tell(fmt::format("{} afterwards:  {}", subject, fmt::join(numbers, " ")));
    }
    check(subject, [&](const Progress& then) { return then.subjects.at(subject) == numbers; });
  }
  // The time away pays on top.
  check("gold", [&](const Progress& then) { return then.gold <= restored.gold; });
  check("gems", [&](const Progress& then) { return then.gems <= restored.gems; });
  return worst;
}

}  // namespace

void killAndRestart(Case& current, const Players& players) {
  Dice& dice = current.dice;
  const Occasion* occasion = &dice.among(Occasions);
  const Player* player = &dice.among(players);
  while (!occasion->suits(player->career)) player = &dice.among(players);
  const Play play{moveIn(current, player->home), Dice(~current.seed), occasion->buttons};

  const std::vector<Frame> frames = rehearse(play, occasion, dice);
  const std::size_t fatalFrame = frames.size() - 1;
  std::optional<std::size_t> fullFrom;
  if (dice.oneIn(6)) fullFrom = dice.below(fatalFrame);

  tell(fmt::format("again, to be killed in frame {}: {}", fatalFrame, occasion->name));
  if (fullFrom) tell(fmt::format("the disk is full from frame {}", *fullFrom));
  plant(player->home, play.options.home);
  runVictim([&] { playToTheDeath(play, fatalFrame, fullFrom, dice); });

  Driver game(play.options);
  game.finishLoading();
  checkNothingSetAside(play.options.home);
  current.figures["seconds_lost_max"] =
      secondsLost(Progress::now(), frames, frames[fullFrom.value_or(fatalFrame)].seconds);
  current.figures[fmt::format("at_{}", occasion->name)] = 1;
  current.figures["on_full_disk"] = fullFrom.has_value();
}

}  // namespace pell::stress
