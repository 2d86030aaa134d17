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
    if (timeLeft_ <= 0) End();
  }

 private:
  float timeLeft_;
};

class CAiGetItem : public CAiTimer {
 public:
  explicit CAiGetItem(float seconds) : CAiTimer(AiName::GetItem, seconds) {}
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
