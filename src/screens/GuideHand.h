// The pointing hand that leads a new player.
#pragma once

#include "engine/layout/Layout.h"

namespace pell {

// Adds a hidden hand whose finger taps the anchor from below. Without an anchor it is never seen.
inline engine::NodePtr plantGuideHand(engine::Node* anchor) {
  const auto hand = engine::create<engine::Layout>("GUI/MainUI/2_deco_guest_hand.csb");
  hand->play(0, engine::Layout::Repeat::Loop);
  hand->setVisible(false);
  if (anchor) anchor->add(hand, 1);
  return hand;
}

}  // namespace pell
