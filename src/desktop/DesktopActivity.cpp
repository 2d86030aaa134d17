/*
 * Plays the part of the phone's Java activity on the desktop. Each call is remembered and, unless
 * the manner is Silent, turned by act into an answer that waits in a queue. The director's frame
 * callback counts the waiting time down and then calls the JavaBridge as the real activity would.
 * The manner decides whether those answers report success, so one switch steers videos, purchases,
 * logins and shares alike.
 */
#include "desktop/DesktopActivity.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/scene/Director.h"
#include "platform/JavaBridge.h"

using namespace engine;

namespace pell {
namespace {

constexpr std::size_t RememberedCalls = 256;

JavaBridge& bridge() { return JavaBridge::getInstance(); }

// Gives an empty text when there is no argument or the first is not a string.
std::string firstText(const ActivityCall& call) {
  const auto* text = call.arguments.empty() ? nullptr : get_if<std::string>(&call.arguments[0]);
  return text ? *text : "";
}

}  // namespace

// The frame callback captures this object, so the object must stay in place while subscribed.
DesktopActivity::DesktopActivity()
    : updates_(director().everyFrame(Director::SystemPriority,
                                     [this](float seconds) { deliverAnswers(seconds); })) {}

bool DesktopActivity::call(const ActivityCall& call) {
  // Dropping the oldest call first keeps the list at 256 at most.
  if (calls_.size() == RememberedCalls) calls_.erase(calls_.begin());
  calls_.push_back(call);
  // This question is answered through the return value. Silent also says yes here, but a video
  // shown afterwards gets no answer.
  if (call.method == "ZQ_isVideoAvalible") return manner_ != Manner::Refuse;
  if (manner_ != Manner::Silent) act(call);
  return false;
}

std::vector<ActivityCall> DesktopActivity::callsOf(std::string_view method) const {
  std::vector<ActivityCall> found;
  std::ranges::copy_if(calls_, std::back_inserter(found),
                       [&](const ActivityCall& call) { return call.method == method; });
  return found;
}

void DesktopActivity::act(const ActivityCall& call) {
  const bool ok = manner_ == Manner::Oblige;
  if (call.method == "ZQ_showVideo") {
    answer([ok] { ok ? bridge().CallbackVideoCompleted() : bridge().CallbackVideoSkipped(); },
           VideoSeconds);
  } else if (call.method == "PurchaseProduct") {
    // The id is copied into the answer because the call itself may be gone by the time of
    // delivery.
    answer([ok, id = firstText(call)] { bridge().CallbackPurchaseComplete(ok, "", "", id); });
  } else if (call.method == "LoginGoogle") {
    // The state changes at once, while the callbacks wait for a frame.
    loggedIn_ = ok;
    answer([ok] {
      bridge().CallbackGoogleLogin(ok);
      bridge().CallbackIsLogin(ok);  // the only answer that an open popup hears
    });
  } else if (call.method == "LogoutGoogle") {
    loggedIn_ = false;
    answer([] { bridge().CallbackIsLogin(false); });
  } else if (call.method == "IsLogin") {
    // The state is read on delivery, so a login or logout made in the meantime shows in the
    // answer.
    answer([this] { bridge().CallbackIsLogin(loggedIn_); });
  } else if (call.method == "ZQ_toolShare") {
    answer([ok] { bridge().CallbackShareCompleted(ok); });
  } else if (call.method == "ZQ_toolAppraise") {
    answer([ok] { bridge().CallbackAppraiseCompleted(ok); });
  }
}

void DesktopActivity::answer(std::function<void()> deliver, float delay) {
  answers_.push_back({delay, std::move(deliver)});
}

// The queue is emptied into a temporary before the loop, so adding to answers_ on the way can't
// upset the iteration.
void DesktopActivity::deliverAnswers(float seconds) {
  // An answer may lead to new calls, whose own answers wait for a later frame.
  for (Answer& answer : std::exchange(answers_, {})) {
    // A delay of 1 second with frames of 0.4 leaves 0.6, 0.2 and then -0.2, so the answer goes out
    // in the third frame.
    answer.secondsLeft -= seconds;
    if (answer.secondsLeft > 0) {
      answers_.push_back(std::move(answer));
    } else {
      answer.deliver();
    }
  }
}

}  // namespace pell
