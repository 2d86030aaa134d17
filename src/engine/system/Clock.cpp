/*
 * Counts time in whole microseconds, taken from the system clock or, when a virtual start was
 * given, from a stored count that only advance changes. Seconds and local time derive from it, so
 * they agree in both modes.
 */
#include "engine/system/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

// Rounds to the nearest, so a step of 1/60 s adds 16667.
std::int64_t toMicroseconds(double seconds) {
  return std::llround(seconds * MicrosecondsPerSecond);
}

}  // namespace

Clock::Clock(std::optional<double> virtualStart) {
  if (virtualStart) virtualMicroseconds_ = toMicroseconds(*virtualStart);
}

std::int64_t Clock::seconds() const { return microseconds() / MicrosecondsPerSecond; }

std::int64_t Clock::microseconds() const {
  if (virtualMicroseconds_) return *virtualMicroseconds_;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::tm Clock::localTime() const {
  const std::time_t now = seconds();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void Clock::advance(double seconds) {
  if (virtualMicroseconds_) *virtualMicroseconds_ += toMicroseconds(seconds);
}

}  // namespace engine
