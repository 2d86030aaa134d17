// The cook station: the customer at the head of its line heats a meal for the record's delay.
#pragma once

#include <functional>

#include "world/decorations/CDeco.h"

namespace pell {

class CDecoCook : public CDeco {
 public:
  // Calls `onCooked` when the meal is done, unless the customer is gone or the line was cleared.
  void cooking(CChar* customer, std::function<void()> onCooked);
  bool isCooking() const { return cooking_; }

  void UpdateDeco(float seconds) override;
  void responLiner(CChar* character, CLinerChar* line) override;
  void clearLiner() override;
  void Reset() override;

 private:
  void stopCooking();

  bool cooking_ = false;
  float timer_ = 0;
  std::weak_ptr<CChar> customer_;
  std::function<void()> onCooked_;
};

}  // namespace pell
