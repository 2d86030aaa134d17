// Stands in for the phone's activity. A video completes after a second, a purchase is a test
// purchase that costs nothing, login, share and review answer locally, and analytics go nowhere.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Activity.h"

namespace pell {

class DesktopActivity : public Activity {
 public:
  static constexpr float VideoSeconds = 1;

  enum class Manner {
    Oblige,
    Refuse,  // no video is available; whatever else is asked for fails
    Skip,    // a video is available but not watched to its end; whatever else is asked for fails
    Silent,  // a video is available, and no answer ever comes
  };

  DesktopActivity();

  bool call(const ActivityCall& call) override;

  void setManner(Manner manner) { manner_ = manner; }
  // The latest calls, oldest first.
  const std::vector<ActivityCall>& calls() const { return calls_; }
  std::vector<ActivityCall> callsOf(std::string_view method) const;

 private:
  struct Answer {
    float secondsLeft = 0;
    std::function<void()> deliver;
  };

  void act(const ActivityCall& call);
  void answer(std::function<void()> deliver, float delay = 0);
  void deliverAnswers(float seconds);

  Manner manner_ = Manner::Oblige;
  bool loggedIn_ = false;
  std::vector<ActivityCall> calls_;
  std::vector<Answer> answers_;
  std::shared_ptr<void> updates_;
};

}  // namespace pell
