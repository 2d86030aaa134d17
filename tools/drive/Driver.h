// Runs the real game without a window or sound, on a virtual clock, as fast as it can. The same
// clock and the same calls give the same run. Points are in design units from the bottom left of
// the visible area. Whatever can't be done throws std::runtime_error. One driver at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/DesktopGame.h"
#include "engine/scene/Node.h"

namespace engine {
class Display;
}

namespace pell {

class Driver {
 public:
  // Noon UTC on Tuesday, 14 January 2025.
  static constexpr double DefaultClock = 1'736'856'000;

  // Launches the game, which shows its title screen. `beforeLaunch` runs when the engine is up but
  // the game has read nothing: the moment to plant preferences and saves.
  explicit Driver(engine::RuntimeOptions options, const std::function<void()>& beforeLaunch = {});
  ~Driver();

  // Runs the loader to its end, and then the play screen's first frame.
  void finishLoading();
  // Ends the game and launches it again on the same home, `secondsClosed` later. `beforeLaunch`
  // runs as for the first launch.
  void restart(double secondsClosed = 0, const std::function<void()>& beforeLaunch = {});

  // One frame, as long as the game's frame interval. Returns that length.
  float step();
  // Has `watcher` told of each frame's length when it has run, whichever call ran it.
  void afterEachFrame(std::function<void(float)> watcher) { watcher_ = std::move(watcher); }
  void wait(double seconds);
  // Runs frames until `done` holds: false when it still doesn't after `limitSeconds`.
  bool waitUntil(const std::function<bool()>& done, double limitSeconds);
  bool waitToSee(std::string_view name, double limitSeconds);
  // To the background, `seconds` on the clock, and back.
  void away(double seconds);

  enum class Release {
    Moving,  // a list glides on
    AtRest,
  };
  void touch(engine::Point point);
  void drag(engine::Point from, engine::Point to, Release release = Release::Moving);
  void back();
  // A real touch on a node's centre, which goes to whatever is on top there.
  void tap(std::string_view name, std::size_t index = 0);
  void tap(const engine::Node& node);

  // These count the nodes of a name that are in view, top of the screen first.
  bool sees(std::string_view name) const;
  engine::Node& node(std::string_view name, std::size_t index = 0) const;
  std::string text(std::string_view name, std::size_t index = 0) const;

  // Writes a PNG of the frame, and returns the draw calls it took.
  int shot(const std::string& file);
  // The hidden display, opened on first use.
  engine::Display& display();
  DesktopActivity& activity() { return game_->activity(); }

 private:
  void launch(const std::function<void()>& beforeLaunch);
  void finger(engine::TouchPhase phase, engine::Point point);

  engine::RuntimeOptions options_;
  std::optional<DesktopGame> game_;
  std::unique_ptr<engine::Display> display_;
  std::function<void(float)> watcher_;
};

}  // namespace pell
