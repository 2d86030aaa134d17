#include "engine/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float cube(float t) { return t * t * t; }

}  // namespace

Easing in(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) { return in(1 / rate); }

float sineIn(float t) { return 1 - std::cos(t * Pi / 2); }
float sineOut(float t) { return std::sin(t * Pi / 2); }
float sineInOut(float t) { return (1 - std::cos(t * Pi)) / 2; }
float cubicOut(float t) { return 1 - cube(1 - t); }
float cubicInOut(float t) { return t < 0.5f ? cube(2 * t) / 2 : 1 - cube(2 - 2 * t) / 2; }

float backOut(float t) {
  constexpr float Pull = 1.7f;  // overshoots by a tenth
  const float left = 1 - t;
  return 1 - left * left * (left - Pull * t);
}

// A fall and three bounces, each half as long as the one before and a quarter as high.
float bounceOut(float t) {
  float time = t * 2.75f;
  if (time < 1) return time * time;
  time -= 1;
  float half = 0.5f;
  while (time > 2 * half && half > 0.125f) {
    time -= 2 * half;
    half /= 2;
  }
  return 1 - time * (2 * half - time);
}

float elasticOut(float t) {
  constexpr float Swings = 3.25f;  // the last quarter ends it at rest
  return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * Swings * t);
}

}  // namespace engine::ease
