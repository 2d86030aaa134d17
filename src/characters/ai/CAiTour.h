// Strolling from one random block to the next until the time is up, in the store or around it.
#pragma once

#include "characters/ai/CAiMove.h"

namespace pell {

template <class Walk>
class CAiRoaming : public Walk {
 public:
  CAiRoaming(std::string_view name, float seconds) : Walk(name), timeLeft_(seconds) {}

  void Init() override { headOn(); }
  void Update(float step) override {
    timeLeft_ -= step;
    Walk::Update(step);
  }

 protected:
  // None when there is nowhere to go, which fails the tour.
  virtual std::optional<Block> pickTarget() = 0;

  void finish() override {
    this->halt();
    timeLeft_ <= 0 ? this->End() : headOn();
  }
  void inPlace() override { headOn(); }
  // A target that can't be reached only cuts the tour short.
  void noWay() override { this->End(); }

 private:
  void headOn() {
    const auto target = pickTarget();
    if (!target) return this->fail();
    this->setEndPoint(*target);
    this->findWay();
  }

  float timeLeft_;
};

class CAiTour : public CAiRoaming<CAiMove> {
 public:
  explicit CAiTour(float seconds) : CAiRoaming(AiName::Tour, seconds) {}

 protected:
  std::optional<Block> pickTarget() override;
};

class CAiTourByOutSide : public CAiRoaming<CAiMoveByOutSide> {
 public:
  explicit CAiTourByOutSide(float seconds) : CAiRoaming(AiName::TourByOutSide, seconds) {}

 protected:
  std::optional<Block> pickTarget() override;
};

}  // namespace pell
