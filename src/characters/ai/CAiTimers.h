// The states that only let time pass.
#pragma once

#include "characters/CChar.h"
#include "characters/ai/CAi.h"

namespace pell {

class CAiTimer : public CAi {
 public:
  CAiTimer(std::string_view name, float seconds) : CAi(name), timeLeft_(seconds) {}

  void Update(float step) override {
    timeLeft_ -= step;
    if (isOver(timeLeft_)) End();
  }

 protected:
  // A delay or a success lasts until its time is past, not only used up.
  virtual bool isOver(float timeLeft) const { return timeLeft < 0; }

 private:
  float timeLeft_;
};

// Goods are in the hand as soon as the time at the stand has run out.
class CAiGetItem : public CAiTimer {
 public:
  explicit CAiGetItem(float seconds) : CAiTimer(AiName::GetItem, seconds) {}

 protected:
  bool isOver(float timeLeft) const override { return timeLeft <= 0; }
};

class CAiDelay : public CAiTimer {
 public:
  explicit CAiDelay(float seconds) : CAiTimer(AiName::Delay, seconds) {}
};

class CAiSuccess : public CAiTimer {
 public:
  explicit CAiSuccess(float seconds) : CAiTimer(AiName::Success, seconds) {}

  void Init() override {
    owner().setAction(CharAction::Success);
    owner().showEmotion(Emotion::Smile);
  }
};

}  // namespace pell
