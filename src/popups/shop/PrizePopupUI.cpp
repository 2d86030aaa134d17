/*
 * Closes a prize popup once per showing, launching its flights one after another before hiding it.
 */
#include "popups/shop/PrizePopupUI.h"

#include <utility>

namespace pell {

void PrizePopupUI::OnCloseButton() {
  // With six places the last flight starts at 0.35 seconds, before the close.
  constexpr float FirstFlight = 0.1f, BetweenFlights = 0.05f, CloseDelay = 0.5f;
  if (std::exchange(closing_, true)) return;
  for (int i = 0; i < places_; ++i) {
    after(FirstFlight + BetweenFlights * static_cast<float>(i), [this, i] { flyFrom(i); });
  }
  after(CloseDelay, [this] { OnCloseUI(); });
}

void PrizePopupUI::onShow() {
  closing_ = false;
  stopTimers();
}

}  // namespace pell
