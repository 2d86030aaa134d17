// A headless engine for one test: a virtual clock, and a home and a data folder that are removed
// afterwards.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/TempFolder.h"
#include "engine/Runtime.h"
#include "engine/scene/Director.h"

namespace support {

using pell::TempFolder;

class TestRuntime {
 public:
  static constexpr float FrameSeconds = 1.f / 60;
  static constexpr double StartOfClock = 1'700'000'000;

  enum class Data {
    Own,    // only what the test puts
    Baked,  // that, and behind it the game's baked data and fonts
  };

  explicit TestRuntime(Data data = Data::Own, engine::Size frame = {720, 1280})
      : options_{.home = home_.path(),
                 .dataFolders = {data_.path()},
                 .frame = frame,
                 .virtualClock = StartOfClock} {
    if (data == Data::Baked) options_.dataFolders.push_back(PELL_BAKED_DATA);
    restart();
  }

  const TempFolder& home() const { return home_; }
  const TempFolder& data() const { return data_; }
  // Writes a data file.
  void put(std::string_view name, std::string_view content) const { data_.put(name, content); }

  // Ends the engine and starts it again on the same folders, at the given time.
  void restart(double clock = StartOfClock) {
    options_.virtualClock = clock;
    runtime_.reset();
    runtime_.emplace(options_);
  }

  // Ends the engine and its threads until the next `restart`.
  void stop() { runtime_.reset(); }

  // The running scene; an empty one is presented if there is none.
  engine::Scene& scene() {
    if (!engine::director().scene()) engine::director().present(engine::create<engine::Scene>());
    return *engine::director().scene();
  }

  void step(float seconds = FrameSeconds) { runtime_->step(seconds); }
  void run(double seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) step();
  }

  // A finger down and up at a point of the scene, with a frame after each.
  void tap(engine::Point point) {
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine::director().touch(0, phase, point);
      step();
    }
  }

 private:
  TempFolder home_;
  TempFolder data_;
  engine::RuntimeOptions options_;
  std::optional<engine::Runtime> runtime_;
};

}  // namespace support
