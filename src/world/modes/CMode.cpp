#include "world/modes/CMode.h"

#include <algorithm>

#include "world/touch/CTouchCtrl.h"

namespace pell {

using namespace engine;

void CMode::start() { CTouchCtrl::getInstance().autoMode(); }

void CMode::clear() {
  setTouchMode(TouchMode::Off);
  fingers_.clear();
}

bool CMode::onTouch(const Touch& touch) {
  const auto held = std::ranges::find(fingers_, touch.finger, &Touch::finger);
  if (held != fingers_.end()) {
    *held = touch;
  } else {
    fingers_.push_back(touch);
  }

  // A move is one of all the fingers that are down; the other events are of one finger alone.
  const Touches alone(&touch, 1);
  switch (touch.phase) {
    case TouchPhase::Began:
      onTouchesBegan(alone);
      return true;
    case TouchPhase::Moved:
      onTouchesMoved(fingers_);
      return true;
    case TouchPhase::Ended:
      onTouchesEnded(alone);
      break;
    case TouchPhase::Cancelled:
      onTouchesCancelled(alone);
      break;
  }
  std::erase_if(fingers_, [&](const Touch& down) { return down.finger == touch.finger; });
  return true;
}

}  // namespace pell
