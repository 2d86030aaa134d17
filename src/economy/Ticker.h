// Counts frame time toward a period, a second by default. What overshoots is dropped, so a long
// frame is one tick, never a burst.
#pragma once

namespace pell {

class Ticker {
 public:
  // Adds the frame time. True, and back to zero, when the period is reached.
  bool reaches(float dt, float period = 1) { return restartIf((elapsed_ += dt) >= period); }
  // The same, but only once the second is past.
  bool exceeds(float dt) { return restartIf((elapsed_ += dt) > 1); }
  void reset() { elapsed_ = 0; }

 private:
  bool restartIf(bool due) {
    if (due) reset();
    return due;
  }

  float elapsed_ = 0;
};

}  // namespace pell
