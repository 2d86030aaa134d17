/*
 * Builds actions as recipes and plays them on nodes. `startOn` keeps the clock: each call adds the
 * seconds and tells a playhead the total. Sequences, groups and loops turn that total into the
 * time of their parts, whose playheads they start and drop. A recipe holds no progress, so many
 * runs can share it; whatever changes lives in the playhead. The `stopped` flag travels down by
 * reference, so a part that stops the action is noticed before the next one runs.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

// Starting a recipe on a node gives a playhead, which is told the time since its start. The last
// thing it is told has `done` set, and brings it exactly to its end.
struct Action::Recipe {
  struct Moment {
    double time;
    bool done;
    const bool& stopped;
  };
  using Playhead = std::function<void(const Moment&)>;

  // In seconds, or `Endless` for an action that never ends by itself.
  double duration;
  // Called once for each run. What it reads from the node is the state at that moment, not when
  // the action was built.
  std::function<Playhead(Node&)> start;
};

namespace {

using Moment = Action::Recipe::Moment;
using Playhead = Action::Recipe::Playhead;

constexpr double Endless = std::numeric_limits<double>::infinity();
// Frames that add up to a duration must end it, whichever way they were rounded.
constexpr double Slack = 1e-5;

// The recipe's `start` stays alive while its playheads play, so they may refer to its captures.
Action make(double duration, std::function<Playhead(Node&)> start) {
  return Action(std::make_shared<Action::Recipe>(Action::Recipe{duration, std::move(start)}));
}

double durationOf(const Action& action) { return action.recipe()->duration; }

// An end of 0.5 counts as reached at 0.499995. An endless one never is, since infinity less the
// slack is still infinity.
bool reached(double time, double end) { return time >= end - Slack; }

// `begin` looks at the node as the action starts, and returns what applies a progress to it.
template <class Begin>
Action timed(float seconds, Begin begin) {
  // Negative and NaN lengths become 0 here.
  const double duration = seconds > 0 ? seconds : 0;
  // Progress is exactly 1 at the end, and also for a length of 0, where the division would give
  // NaN. In between it isn't clamped: an eased time may lie below 0 or past the duration, and
  // `apply` has to cope with that.
  return make(duration, [duration, begin](Node& node) -> Playhead {
    return [duration, apply = begin(node)](const Moment& now) mutable {
      apply(now.done || duration == 0 ? 1.f : float(now.time / duration));
    };
  });
}

Action instant(std::function<void(Node&)> apply) {
  // With a length of 0 the action is over at its first moment, so `apply` runs once for each
  // start.
  return make(0, [apply = std::move(apply)](Node& node) -> Playhead {
    return [&apply, &node](const Moment&) { apply(node); };
  });
}

// Exact at both ends, and good beyond them for the easings that overshoot.
template <class T>
T mix(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

// Clamped because an overshoot would wrap around in a byte: from 255 to 0 at a progress of 1.1 the
// mix is -25.5, which is held at 0.
std::uint8_t mixOpacity(int from, int to, float t) {
  return std::uint8_t(std::clamp(std::lround(mix<float>(from, to, t)), 0L, 255L));
}

// Plays the body `rounds` times, with a new playhead for each round, so a body that moves by an
// offset goes on from where the last round left the node. Zero rounds or fewer make an action that
// does nothing.
Action loop(const Action& body, double rounds) {
  const double length = durationOf(body);
  // The test for more than zero also keeps an endless body repeated 0 times from becoming infinity
  // times 0, which is NaN.
  const double duration = rounds == Endless ? Endless : rounds > 0 ? length * rounds : 0;
  // An endless loop gives up on the rounds that a frame can't catch up with.
  const double mostPerFrame = rounds < Endless ? Endless : length > 0 ? 64 : 1;
  return make(duration, [=](Node& node) -> Playhead {
    return [=, &body, &node, playhead = Playhead(), played = 0.0,
            began = 0.0](const Moment& now) mutable {
      // One call may finish several rounds. With a body of 0.5 seconds and a first call at 1.2,
      // two rounds end, `began` becomes 1 and the third is told 0.2.
      for (double ended = 0; played < rounds && !now.stopped; ++played, ++ended) {
        // Moving `began` up to now drops the remaining lag. For a body of no length the limit of
        // one round is also what gets an endless loop out of this call.
        if (ended == mostPerFrame) {
          began = now.time;
          return;
        }
        const double time = std::max(now.time - began, 0.0);
        // Once the whole loop is done, each round still missing is brought to its end in this same
        // call.
        const bool over = now.done || reached(time, length);
        if (!playhead) playhead = body.recipe()->start(node);
        playhead({over ? length : time, over, now.stopped});
        if (!over) return;
        playhead = nullptr;
        began += length;
      }
    };
  });
}

}  // namespace

Action::Action(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)) {}

// Bends the time that the inner action is told. An action of no length has no time to bend and an
// endless one no end to measure by, so both come back unchanged.
Action Action::eased(Easing easing) const {
  const double duration = recipe_->duration;
  if (!easing || duration == 0 || duration == Endless) return *this;
  return make(duration, [=, inner = recipe_](Node& node) -> Playhead {
    return [duration, &easing, playhead = inner->start(node)](const Moment& now) {
      // The easing is asked only about 0 to 1, but its answer isn't clamped: 1.1 on an action of 2
      // seconds tells it 2.2. The last moment skips the easing and lands on the end.
      const float t = std::clamp(float(now.time / duration), 0.f, 1.f);
      playhead({now.done ? duration : easing(t) * duration, now.done, now.stopped});
    };
  });
}

Action Action::repeated(int times) const { return loop(*this, times); }

Action Action::forever() const { return loop(*this, Endless); }

std::function<bool(float, const bool&)> Action::startOn(Node& node) const {
  // The function holds the recipe itself, because playheads refer to captures inside it and the
  // `Action` may be gone by then. It holds the node by reference, so the node must outlive it.
  return [recipe = recipe_, &node, playhead = Playhead(), time = 0.0](float seconds,
                                                                      const bool& stopped) mutable {
    // Started on the first call, so the node is read when the action begins to play.
    if (!playhead) playhead = recipe->start(node);
    time += seconds;
    const bool done = reached(time, recipe->duration);
    playhead({done ? recipe->duration : time, done, stopped});
    return !done;
  };
}

namespace act {

// Each step starts once the one before is over, and sees the node as that left it. Spare time
// carries over: with steps of 0.3 and 0.2, a first call at 0.4 ends the first and tells the second
// 0.1.
Action sequence(std::vector<Action> steps) {
  double duration = 0;
  for (const Action& step : steps) duration += durationOf(step);
  return make(duration, [steps = std::move(steps)](Node& node) -> Playhead {
    return [&steps, &node, playhead = Playhead(), next = std::size_t(0),
            began = 0.0](const Moment& now) mutable {
      for (; next < steps.size() && !now.stopped; ++next) {
        const double length = durationOf(steps[next]);
        // An easing that swings back could ask for a time before this step began; finished steps
        // aren't reopened, so it gets 0.
        const double time = std::max(now.time - began, 0.0);
        // The last step waits to be told, so that an easing can overshoot it.
        const bool mayEnd = next + 1 < steps.size() || length == 0;
        const bool over = now.done || (mayEnd && reached(time, length));
        if (!playhead) playhead = steps[next].recipe()->start(node);
        playhead({over ? length : time, over, now.stopped});
        if (!over) return;
        playhead = nullptr;
        began += length;
      }
    };
  });
}

// Lasts as long as its longest part. Shorter parts end on time, while those as long as the whole
// wait for `done`, so that an easing can overshoot them.
Action together(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, durationOf(part));
  return make(duration, [duration, parts = std::move(parts)](Node& node) -> Playhead {
    std::vector<Playhead> playheads;
    // All parts start before any of them has changed the node.
    for (const Action& part : parts) playheads.push_back(part.recipe()->start(node));
    return [duration, &parts, playheads = std::move(playheads)](const Moment& now) mutable {
      for (std::size_t i = 0; i < parts.size() && !now.stopped; ++i) {
        // An empty playhead marks a part that is over.
        if (!playheads[i]) continue;
        const double length = durationOf(parts[i]);
        const bool over = now.done || (length < duration && reached(now.time, length));
        playheads[i]({over ? length : now.time, over, now.stopped});
        if (over) playheads[i] = nullptr;
      }
    };
  });
}

// With no jumps the arc stays at 0, which leaves a straight line.
Action moveTo(float seconds, Point position) { return jumpTo(seconds, position, 0, 0); }

// It adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Point offset) {
  return timed(seconds, [offset](Node& node) {
    return [&node, offset, from = node.position(), left = node.position()](float t) mutable {
      // `left` is where this action last put the node, so any difference is someone else's move
      // and shifts the origin. If it left the node at x = 10 and finds it at 15, `from` moves by
      // 5.
      from += node.position() - left;
      node.setPosition(from + offset * t);
      left = node.position();
    };
  });
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
  return timed(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      // How far the current jump has come, from 0 to 1. The parabola below peaks at `height`
      // halfway: with two jumps, t = 0.25 gives an arc of 0.5 and the full height, and t = 1 gives
      // 0, back on the line.
      const float arc = std::fmod(t * float(jumps), 1.f);
      node.setPosition(mix(from, position, t) + Point{0, 4 * height * arc * (1 - arc)});
    };
  });
}

Action curveTo(float seconds, Point control1, Point control2, Point position) {
  return timed(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      // Blending neighbouring points over and over yields the point on the curve; both halves
      // share this middle one.
      const Point middle = mix(control1, control2, t);
      node.setPosition(mix(mix(mix(from, control1, t), middle, t),
                           mix(middle, mix(control2, position, t), t), t));
    };
  });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, {scale, scale}); }

Action scaleTo(float seconds, Point scale) {
  return timed(seconds, [scale](Node& node) {
    return [&node, scale, from = node.scale()](float t) { node.setScale(mix(from, scale, t)); };
  });
}

Action rotateBy(float seconds, float degrees) {
  return timed(seconds, [degrees](Node& node) {
    // Whole turns are dropped, or a wheel that spins for days would start to judder.
    return [&node, degrees, from = std::fmod(node.rotation(), 360.f)](float t) {
      // Measured from the starting angle, so unlike `moveBy` it overrides turns made by others
      // meanwhile.
      node.setRotation(from + degrees * t);
    };
  });
}

Action fadeTo(float seconds, int opacity) {
  return timed(seconds, [opacity](Node& node) {
    return [&node, opacity, from = node.opacity()](float t) {
      node.setOpacity(mixOpacity(from, opacity, t));
    };
  });
}

Action flipbook(std::vector<PicturePtr> pictures, float secondsEach,
                const std::function<void(int)>& onFrame) {
  // One pause serves all the steps, since its progress is kept in each step's playhead.
  const Action pause = wait(secondsEach);
  std::vector<Action> steps;
  for (int index = 0; PicturePtr & picture : pictures) {
    steps.push_back(instant([picture = std::move(picture), onFrame, index = index++](Node& node) {
      if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
      if (onFrame) onFrame(index);
    }));
    // The last picture gets its pause too, so it stays for `secondsEach` before the action ends.
    steps.push_back(pause);
  }
  return sequence(std::move(steps));
}

Action wait(float seconds) {
  return timed(seconds, [](Node&) { return [](float) {}; });
}

Action show(bool visible) {
  return instant([visible](Node& node) { node.setVisible(visible); });
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action detach() {
  return instant([](Node& node) { node.detach(); });
}

}  // namespace act
}  // namespace engine
