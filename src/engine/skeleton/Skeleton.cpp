/*
 * Plays one animation at a time against a clock and draws the pose for the current time. play()
 * and queue() start the node's updates; update() moves the clock, announces events and
 * completions, and starts what waits. Listeners run in the middle of that and may call play(), so
 * starts_ counts the starts and call() tells update() when to give up its now outdated work.
 * paint() only reads the clock.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/base/Misses.h"
#include "engine/graphics/Canvas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

std::uint8_t byteOf(float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.f, 255.f)); }

}  // namespace

// Null data becomes an empty skeleton, so data_ can be followed without a check.
Skeleton::Skeleton(SkeletonDataPtr data)
    : data_(data ? std::move(data) : std::make_shared<SkeletonData>()) {}

void Skeleton::play(std::string_view animation, bool loop) {
  waiting_.clear();
  start({std::string(animation), loop});
}

void Skeleton::queue(std::string_view animation, bool loop, float delay) {
  waiting_.push_back({std::string(animation), loop, delay});
  startUpdates();
}

void Skeleton::setTimeScale(float scale) { timeScale_ = scale; }
void Skeleton::onComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
void Skeleton::onEvent(std::function<void(const std::string&)> callback) {
  onEvent_ = std::move(callback);
}

void Skeleton::start(Entry entry) {
  const auto found = data_->animations.find(entry.name);
  const bool exists = found != data_->animations.end();
  if (!exists) recordMiss("animation", data_->file + ":" + entry.name);
  playing_ = {
      .entry = std::move(entry), .animation = exists ? &found->second : nullptr, .finished = false};
  ++starts_;
  startUpdates();
}

double Skeleton::length() const { return playing_.animation ? playing_.animation->length : 0; }

// Moves on from one turning point to the next: the end of a pass, or the start of what waits.
void Skeleton::update(float seconds) {
  double left = double(seconds) * timeScale_;
  if (!std::isfinite(left) || left < 0) return;
  do {
    const double toEnd = playing_.finished ? Never : length() - playing_.time;
    const bool timed = !waiting_.empty() && waiting_.front().delay > 0;
    // An entry queued too late starts at once: a delay of 1 after 3 seconds gives 0, not -2.
    double toNext = timed ? std::max(waiting_.front().delay - playing_.elapsed, 0.0) : Never;
    // Without a delay the next entry waits for the end of the current pass, even of a looping
    // animation.
    if (!timed && !waiting_.empty()) toNext = playing_.finished ? 0 : toEnd;

    // With a length of 1, a time of 0.9 and 0.25 left, the first turn uses 0.1 and the next pass
    // of a loop gets the other 0.15.
    const double step = std::min({left, toEnd, toNext});
    left -= step;
    playing_.elapsed += step;
    // The end is set exactly, so rounding cannot hold back an event that lies on it.
    if (!playing_.finished) playing_.time = step < toEnd ? playing_.time + step : length();
    if (!announceEvents()) return;

    if (step >= toEnd) {
      // A loop of no length would never use up the time left, so it finishes like any other.
      playing_.finished = !playing_.entry.loop || length() == 0;
      if (!playing_.finished) {
        playing_.time = 0;
        playing_.nextEvent = 0;
        if (step < toNext) left = std::fmod(left, length());  // a stall skips whole passes
      }
      if (!call(onComplete_)) return;
    }
    if (step >= toNext) {
      start(waiting_.front());
      waiting_.erase(waiting_.begin());
    }
  } while (left > 0);
  if (playing_.finished && waiting_.empty()) stopUpdates();
}

bool Skeleton::announceEvents() {
  if (!playing_.animation) return true;
  const auto& events = playing_.animation->events;
  while (playing_.nextEvent < events.size() && events[playing_.nextEvent].time <= playing_.time) {
    // The index moves on before the call, so an event is not repeated if the listener takes the
    // node away.
    const std::string& name = events[playing_.nextEvent++].name;
    if (onEvent_ && !call([listener = onEvent_, &name] { listener(name); })) return false;
  }
  return true;
}

bool Skeleton::call(const std::function<void()>& listener) {
  // Counting starts also catches a listener that plays the same animation again.
  const unsigned startsBefore = starts_;
  if (const auto copy = listener) copy();  // it may replace itself
  return starts_ == startsBefore && inScene();
}

void Skeleton::paint(Canvas& canvas, const DrawState& state) {
  using namespace channel;
  // A missing animation shows nothing, but before the first start the resting pose is drawn.
  if (starts_ > 0 && !playing_.animation) return;

  std::vector<BonePose> poses = data_->restPose;
  if (playing_.animation) {
    for (const auto& curve : playing_.animation->curves) {
      poses[curve.bone][curve.channel] = curve.valueAt(float(playing_.time));
    }
  }

  std::vector<DrawState> bones;
  bones.reserve(poses.size());
  for (const BonePose& pose : poses) {
    // Loading makes sure that a parent comes before its children, so its entry in bones is already
    // filled.
    const int parent = data_->parents[bones.size()];
    const DrawState& above = parent < 0 ? state : bones[std::size_t(parent)];
    const auto own =
        Transform::of({pose[X], pose[Y]}, pose[Rotation], {pose[ScaleX], pose[ScaleY]});
    bones.push_back({above.transform * own, above.tint * Color{.a = byteOf(pose[Opacity] * 255)}});
  }

  for (const auto& [bone, blend] : data_->slots) {
    const BonePose& pose = poses[bone];
    const auto& [transform, tint] = bones[bone];
    const float index = pose[Attachment];
    // A curve can carry the index anywhere, so the range is checked before the cast, which drops
    // the fraction: 1.7 picks picture 1.
    if (tint.a == 0 || index < 0 || index >= float(data_->attachments.size())) continue;
    const auto& [picture, box] = data_->attachments[std::size_t(index)];
    const Color own{byteOf(pose[Red]), byteOf(pose[Green]), byteOf(pose[Blue])};
    canvas.picture(picture, box, {transform, tint * own}, blend);
  }
}

}  // namespace engine
