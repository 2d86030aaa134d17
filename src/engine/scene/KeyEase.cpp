/*
 * Turns the fraction of the way to a key into progress, by the curve that the key's kind picks.
 */
#include "engine/scene/KeyEase.h"

#include "engine/scene/Easing.h"

namespace engine {

float eased(KeyEase kind, float t) {
  using enum KeyEase;
  switch (kind) {
    case Linear:
      break;
    case Step:
      return 0;
    case In:
      return ease::sineIn(t);
    case Out:
      return ease::sineOut(t);
    case InOut:
      return ease::sineInOut(t);
    case BackIn:
      // This is backOut mirrored: 0.25 gives 1 - backOut(0.75).
      return 1 - ease::backOut(1 - t);
    case BackOut:
      return ease::backOut(t);
    case Bounce:
      return ease::bounceOut(t);
    case Elastic:
      return ease::elasticOut(t);
  }
  return t;
}

}  // namespace engine
