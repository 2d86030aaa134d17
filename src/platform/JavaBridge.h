// The game's one way out to the platform and back: calls of the activity's static methods by name,
// one operation for each shape of arguments, and the activity's answers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/Activity.h"

namespace pell {

class JavaBridge : public Singleton<JavaBridge> {
 public:
  using String = const std::string&;

  // The answers that concern the floors above.
  struct Listeners {
    std::function<void(bool ok)> googleLogin;
    std::function<void(bool ok)> isLogin;
    std::function<void(bool ok, String productId)> purchaseComplete;
  };

  // Without an activity every call is skipped.
  void setActivity(std::shared_ptr<Activity> activity);
  void setListeners(Listeners listeners);

  // A method that the activity lacks is skipped, and answers false.
  void CallStaticJavaFuncNoParam(String name);
  void CallStaticJavaFuncN(String name, int number);
  void CallStaticJavaFuncB(String name, bool flag);
  void CallStaticJavaFuncS(String name, String text);
  void CallStaticJavaFuncSS(String name, String text1, String text2);
  void CallStaticJavaFuncSSS(String name, String text1, String text2, String text3);
  void CallStaticJavaFuncSN(String name, String text, int number);
  void CallStaticJavaFuncSNN(String name, String text, int number1, int number2);
  void CallStaticJavaFuncSFSN(String name, String text1, float amount, String text2, int number);
  void CallStaticJavaFuncSF(String name, String text, float amount);
  // The activity takes the number last.
  void CallStaticJavaFuncNSS(String name, int number, String text1, String text2);
  void CallStaticJavaFuncSSSNL(String name, String text1, String text2, String text3, int number,
                               std::int64_t amount);
  bool CallStaticBoolJavaFuncNoParam(String name);
  bool CallStaticBoolJavaFuncS(String name, String text);

  // The activity's answers, which must come on the main thread.
  void CallbackGetUDID(String) {}
  void CallbackGoogleLogin(bool ok);
  void CallbackIsLogin(bool ok);
  void CallbackPurchaseComplete(bool ok, String, String, String productId);
  void CallbackPause() {}
  void CallbackResume() {}
  void CallbackVideoCompleted();
  void CallbackVideoSkipped();
  void CallbackShareCompleted(bool ok);
  void CallbackAppraiseCompleted(bool ok);

 private:
  bool call(const ActivityCall& call);

  std::shared_ptr<Activity> activity_;
  Listeners listeners_;
};

}  // namespace pell
