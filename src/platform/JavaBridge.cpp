/*
 * Packs each outgoing call into an ActivityCall and sends it through one private method, which
 * answers false while no activity is set. The activity's answers come in by the Callback methods:
 * logins and purchases go on to the listeners, while videos, shares and reviews go straight to
 * AdMgr and ZQMgr.
 */
#include "platform/JavaBridge.h"

#include "platform/AdMgr.h"
#include "platform/ZQMgr.h"

namespace pell {

void JavaBridge::setActivity(std::shared_ptr<Activity> activity) {
  activity_ = std::move(activity);
}

void JavaBridge::setListeners(Listeners listeners) { listeners_ = std::move(listeners); }

bool JavaBridge::call(const ActivityCall& call) { return activity_ && activity_->call(call); }

void JavaBridge::CallStaticJavaFuncNoParam(String name) { call({name}); }

// The C++ type of an argument picks its letter in the signature: an int gives "(I)V", and the bool
// of the next method "(Z)V".
void JavaBridge::CallStaticJavaFuncN(String name, int number) { call({name, {number}}); }

void JavaBridge::CallStaticJavaFuncB(String name, bool flag) { call({name, {flag}}); }

void JavaBridge::CallStaticJavaFuncS(String name, String text) { call({name, {text}}); }

void JavaBridge::CallStaticJavaFuncSS(String name, String text1, String text2) {
  call({name, {text1, text2}});
}

void JavaBridge::CallStaticJavaFuncSSS(String name, String text1, String text2, String text3) {
  call({name, {text1, text2, text3}});
}

void JavaBridge::CallStaticJavaFuncSN(String name, String text, int number) {
  call({name, {text, number}});
}

void JavaBridge::CallStaticJavaFuncSNN(String name, String text, int number1, int number2) {
  call({name, {text, number1, number2}});
}

void JavaBridge::CallStaticJavaFuncSFSN(String name, String text1, float amount, String text2,
                                        int number) {
  call({name, {text1, amount, text2, number}});
}

void JavaBridge::CallStaticJavaFuncSF(String name, String text, float amount) {
  call({name, {text, amount}});
}

void JavaBridge::CallStaticJavaFuncNSS(String name, int number, String text1, String text2) {
  // The signature becomes "(Ljava/lang/String;Ljava/lang/String;I)V", and the Java method must be
  // declared to match.
  call({name, {text1, text2, number}});
}

void JavaBridge::CallStaticJavaFuncSSSNL(String name, String text1, String text2, String text3,
                                         int number, std::int64_t amount) {
  call({name, {text1, text2, text3, number, amount}});
}

bool JavaBridge::CallStaticBoolJavaFuncNoParam(String name) {
  // The flag changes the signature's end to Z as well as the kind of JNI call, so the Java method
  // must be declared boolean.
  return call({.method = name, .returnsBool = true});
}

bool JavaBridge::CallStaticBoolJavaFuncS(String name, String text) {
  return call({.method = name, .arguments = {text}, .returnsBool = true});
}

void JavaBridge::CallbackGoogleLogin(bool ok) {
  // A listener that was not set is skipped, since calling an empty std::function throws.
  if (listeners_.googleLogin) listeners_.googleLogin(ok);
}

void JavaBridge::CallbackIsLogin(bool ok) {
  if (listeners_.isLogin) listeners_.isLogin(ok);
}

// The two unnamed texts are dropped; the listener gets the outcome and the product alone.
void JavaBridge::CallbackPurchaseComplete(bool ok, String, String, String productId) {
  if (listeners_.purchaseComplete) listeners_.purchaseComplete(ok, productId);
}

void JavaBridge::CallbackVideoCompleted() { AdMgr::getInstance().OnVideoCompleted(); }

void JavaBridge::CallbackVideoSkipped() { AdMgr::getInstance().OnVideoSkipped(); }

void JavaBridge::CallbackShareCompleted(bool ok) { ZQMgr::getInstance().onShareCompleted(ok); }

void JavaBridge::CallbackAppraiseCompleted(bool ok) {
  ZQMgr::getInstance().onAppraiseCompleted(ok);
}

}  // namespace pell
