// Changes of a node over time, built from small pieces and handed to `Node::run`:
//
//   coin->run(act::sequence(act::moveBy(0.3f, {0, 30}).eased(ease::sineOut),
//                           act::fadeTo(0.2f, 0), act::call([this] { OnLanded(); })));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Easing.h"

namespace engine {

class Node;
struct Picture;

// A description, cheap to copy: the same action may run on many nodes.
class Action {
 public:
  struct Recipe;
  explicit Action(std::shared_ptr<const Recipe> recipe);

  Action eased(Easing easing) const;
  Action repeated(int times) const;
  Action forever() const;

  // For `Node::run`: a function that moves this action on by some seconds and answers whether
  // there is more to come. Once `stopped` is set it touches nothing more.
  std::function<bool(float seconds, const bool& stopped)> startOn(Node& node) const;
  const std::shared_ptr<const Recipe>& recipe() const { return recipe_; }

 private:
  std::shared_ptr<const Recipe> recipe_;
};

// Durations are in seconds; zero or less completes in the next frame.
namespace act {
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps);
Action curveTo(float seconds, Point control1, Point control2, Point position);  // a cubic Bezier
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Point scale);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
// Shows the pictures in turn on a sprite; `onFrame` gets the index of each as it appears.
Action flipbook(std::vector<std::shared_ptr<const Picture>> pictures, float secondsEach,
                const std::function<void(int)>& onFrame = {});
Action wait(float seconds);
Action show(bool visible);
Action call(std::function<void()> callback);
Action detach();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
template <class... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action together(Action first, More... more) {
  return together(std::vector<Action>{std::move(first), std::move(more)...});
}
}  // namespace act

}  // namespace engine
