/*
 * Builds the looping actions as values for the caller to run, and puts a loading ring on a node or
 * takes it off.
 */
#include "world/decorations/pictures/Motions.h"

#include <utility>

#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

Action hop(Point home, float height) {
  // One round lasts 1.2 seconds and dips 1 below home before it settles. The targets are absolute,
  // so rounds don't add up to a drift.
  return act::sequence(act::wait(0.5f),
                       act::moveTo(0.2f, home + Point{0, height}).eased(ease::sineOut),
                       act::moveTo(0.3f, home + Point{0, -1}).eased(ease::sineIn),
                       act::moveTo(0.2f, home).eased(ease::sineOut))
      .forever();
}

Action shake(Point home) {
  const auto swing = [home](float x, Easing easing) {
    return act::moveTo(0.1f, home + Point{x, 0}).eased(std::move(easing));
  };
  // The last swing ends at home, where the next round waits.
  return act::sequence(act::wait(0.5f), swing(-1.5f, ease::sineOut), swing(1.5f, ease::sineInOut),
                       swing(-1.5f, ease::sineInOut), swing(1.5f, ease::sineInOut),
                       swing(0, ease::sineIn))
      .forever();
}

Action slowTurn() { return act::rotateBy(1, 90).forever(); }

// 180 in 0.4 seconds is 450 a second, five times slowTurn.
Action fastTurn() { return act::rotateBy(0.4f, 180).forever(); }

void showLoadingCircle(Node& owner, NodePtr& circle, bool show) {
  // Asking for what is already so does nothing, so callers may repeat the call freely.
  if (show == (circle != nullptr)) return;
  if (!show) {
    std::exchange(circle, nullptr)->detach();
    return;
  }
  circle = owner.add(create());
  // The squash is on the outer node and the spin on the inner one, so the flat shape stays still
  // while the ring turns within it.
  circle->setScale({0.7f, 0.3f});
  circle->add(CMoviePlay::create("loading_circle_deco.png"))->run(fastTurn());
}

}  // namespace pell
