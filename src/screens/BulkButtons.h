// The two buttons of a row that buy many levels at once. They show for a few seconds after a
// purchase that leaves enough for ten levels more.
#pragma once

#include "ui/base/LayoutAccess.h"

namespace pell {

class BulkButtons : public LayoutView {
 public:
  using Cost = std::function<double(double levels)>;

  // `purse` is the currency that the levels are paid in.
  BulkButtons(engine::Node& rowLayout, const double& purse, Cost costOf);

  bool affords(double levels) const { return purse_ >= costOf_(levels); }
  // What the larger button buys, a power of ten; the smaller buys a tenth of it.
  double count() const { return count_; }

  void offerAfterPurchase();
  void refresh();

 private:
  static constexpr double SmallestCount = 100;

  const double& purse_;
  Cost costOf_;
  double count_ = SmallestCount;
  bool offered_ = false;
  engine::TaskId timer_ = 0;
};

}  // namespace pell
