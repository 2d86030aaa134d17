// The people who keep the street alive. They borrow the customers' looks and never come in.
#pragma once

#include "characters/CChar.h"

namespace pell {

// Wanders about outside for a while, then leaves at an end of the sidewalk.
class CCharGuestByOutSide : public CChar {
 public:
  void Init() override;
  void onEndAi(CAi& state) override;
  void gotoOut() override;
  void gotoTour(float seconds);

  // -1 off the outside grid.
  int getBlock() const override;
  void setBlockPoint(Block block) override;
  // Just behind the first outside object that stands in front of it. Off the grid, where nothing
  // stands, it keeps its depth.
  void sort() override;
};

// Walks past the store from one end of the street to the other.
class CCharPassByCustomer : public CChar {
 public:
  void Init() override;
  void onEndAi(CAi& state) override;
};

}  // namespace pell
