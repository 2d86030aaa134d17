// One run of the game on the desktop: its locked home, the engine, the desktop activity and the
// application. It leaves nothing behind, so another can follow in the same process.
#pragma once

#include <memory>
#include <optional>

#include "desktop/DesktopActivity.h"
#include "desktop/HomeLock.h"
#include "engine/Runtime.h"

namespace pell {

class DesktopGame {
 public:
  // The baked data is searched after the folders of `options`. Throws std::runtime_error when the
  // home can't be used.
  explicit DesktopGame(engine::RuntimeOptions options);
  ~DesktopGame();

  // Runs the application's start callback, which presents the title screen.
  void launch();

  engine::Runtime& runtime() { return *runtime_; }
  DesktopActivity& activity() { return *activity_; }

 private:
  HomeLock lock_;
  std::optional<engine::Runtime> runtime_;
  std::shared_ptr<DesktopActivity> activity_;
};

}  // namespace pell
