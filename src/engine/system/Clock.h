// The one source of wall-clock time. A virtual clock moves only when told, so a day can pass in a
// test.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

class Clock {
 public:
  explicit Clock(std::optional<double> virtualStart);

  std::int64_t seconds() const;  // since the epoch
  std::int64_t microseconds() const;
  std::tm localTime() const;
  // Moves a virtual clock, forward or back. The real clock ignores it.
  void advance(double seconds);

 private:
  std::optional<std::int64_t> virtualMicroseconds_;
};

Clock& wallClock();

}  // namespace engine
