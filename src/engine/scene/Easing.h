// How a motion spreads over its time.
#pragma once

#include <functional>

namespace engine {

// Maps elapsed time to progress, both 0 at the start and 1 at the end.
using Easing = std::function<float(float)>;

namespace ease {
Easing in(float rate);  // t to the power of rate
Easing out(float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float cubicOut(float t);
float cubicInOut(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
}  // namespace ease

}  // namespace engine
