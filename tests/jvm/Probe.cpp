// Plays the game's part in the JVM test: it makes the calls, and sends each answer that it hears
// back to Java, where all the checks are.
#include <jni.h>

#include "platform/AdMgr.h"
#include "platform/JavaActivity.h"
#include "platform/JavaBridge.h"
#include "platform/ZQMgr.h"

using namespace pell;

namespace {

JavaBridge& bridge() { return JavaBridge::getInstance(); }

void report(const std::string& what, bool ok) { bridge().CallStaticJavaFuncSN("take", what, ok); }

}  // namespace

extern "C" {

// Without a hook of its own, the JVM would find the game's through this library and run it again.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JavaActivity::JniVersion; }

JNIEXPORT void JNICALL Java_com_pellstore_GameActivity_callEveryShape(JNIEnv*, jclass) {
  bridge().CallStaticJavaFuncNoParam("take");
  bridge().CallStaticJavaFuncN("take", -7);
  bridge().CallStaticJavaFuncB("take", true);
  bridge().CallStaticJavaFuncS("missing", "must not upset the calls after it");
  bridge().CallStaticJavaFuncS("take", "편의점");
  bridge().CallStaticJavaFuncSS("take", "", "🏪");
  bridge().CallStaticJavaFuncSSS("take", "a", "b", "\xff");
  bridge().CallStaticJavaFuncSN("take", "a", 1);
  bridge().CallStaticJavaFuncSNN("take", "a", 1, 2);
  bridge().CallStaticJavaFuncSFSN("take", "a", 1.5f, "KRW", 2);
  bridge().CallStaticJavaFuncSF("take", "a", 2.5f);
  bridge().CallStaticJavaFuncNSS("take", 3, "a", "b");
  ZQMgr::getInstance().ttPurchase("a", "b", "c", 4, 5'000'000'000);
  bridge().CallStaticJavaFuncB("take", bridge().CallStaticBoolJavaFuncNoParam("yes"));
}

JNIEXPORT jboolean JNICALL Java_com_pellstore_GameActivity_ask(JNIEnv* java, jclass, jstring method,
                                                               jstring text) {
  return bridge().CallStaticBoolJavaFuncS(fromJavaString(*java, method),
                                          fromJavaString(*java, text));
}

JNIEXPORT void JNICALL Java_com_pellstore_GameActivity_listen(JNIEnv*, jclass) {
  bridge().setListeners({.googleLogin = [](bool ok) { report("login", ok); },
                         .isLogin = [](bool ok) { report("isLogin", ok); },
                         .purchaseComplete = [](bool ok, const auto& id) { report(id, ok); }});
  AdMgr::getInstance().showVideo([](bool watched, int) { report("video", watched); });
  ZQMgr::getInstance().toolShare([](bool ok) { report("share", ok); }, "");
  ZQMgr::getInstance().toolAppraise([](bool ok) { report("appraise", ok); });
}

}  // extern "C"
