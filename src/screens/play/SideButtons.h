// The round buttons down both sides of the store, with their badges, countdowns and glows.
#pragma once

#include "economy/Ticker.h"
#include "ui/base/LayoutAccess.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

class SideButtons : public LayoutView {
 public:
  explicit SideButtons(engine::Node& layout);

  void showLabels();
  void showBadges();
  void showSafe();
  void showRegularGuest();
  // Counts down to the next call of the regulars.
  void update(float seconds);

  void showAutoDisplayRunning(bool running);
  void showAutoDisplayTime();
  void showGemBuffRunning(bool running);
  void showGemBuffTime();

  void OnSafeButton();
  void OnSignInButton();
  void OnAchievementButton();
  void OnAchievementADButton();
  void OnGoogleButton();
  void OnAutoDisplayButton();
  void OnStoreBuffButton();
  void OnCallGuestButton();

 private:
  void setCallReady(bool ready);
  void showCallLabel();

  CNSpineEffect::Ptr autoDisplayGlow_;
  CNSpineEffect::Ptr gemBuffGlow_;
  Ticker callTicker_;
  int callCountdown_ = 0;
  bool callReady_ = false;
};

}  // namespace pell
