// What the library exports to a Java virtual machine: its load hook, and the native methods by
// which the activity answers. The activity must call them on the main thread.
#include <jni.h>

#include <cstdlib>

#include "app/NativeEntry.h"
#include "engine/Application.h"
#include "platform/JavaActivity.h"
#include "platform/JavaBridge.h"

using namespace pell;

namespace {

JavaBridge& bridge() { return JavaBridge::getInstance(); }

bool isTrue(jint flag) { return flag == 1; }

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  bridge().setActivity(std::make_shared<JavaActivity>(*machine, "com/pellstore/GameActivity"));
  nativeEntry();
  // The machine exits without unloading the library. The game must end before the library's statics
  // do, which go in no fixed order.
  std::atexit([] {
    engine::Application::install(nullptr);
    destroyAllSingletons();
  });
  return JavaActivity::JniVersion;
}

#define ACTIVITY_METHOD(name) \
  extern "C" JNIEXPORT void JNICALL Java_com_pellstore_GameActivity_##name

ACTIVITY_METHOD(CallbackGetUDID)(JNIEnv* java, jclass, jstring id) {
  bridge().CallbackGetUDID(fromJavaString(*java, id));
}

ACTIVITY_METHOD(CallbackGetVersion)(JNIEnv*, jclass, jstring) {}

ACTIVITY_METHOD(CallbackGoogleLogin)(JNIEnv*, jclass, jint ok) {
  bridge().CallbackGoogleLogin(isTrue(ok));
}

ACTIVITY_METHOD(CallbackIsLogin)(JNIEnv*, jclass, jint ok) { bridge().CallbackIsLogin(isTrue(ok)); }

ACTIVITY_METHOD(CallbackPurchaseComplete)
(JNIEnv* java, jclass, jint ok, jstring first, jstring second, jstring productId) {
  bridge().CallbackPurchaseComplete(isTrue(ok), fromJavaString(*java, first),
                                    fromJavaString(*java, second),
                                    fromJavaString(*java, productId));
}

ACTIVITY_METHOD(CallbackPause)(JNIEnv*, jclass) { bridge().CallbackPause(); }

ACTIVITY_METHOD(CallbackResume)(JNIEnv*, jclass) { bridge().CallbackResume(); }

ACTIVITY_METHOD(CallbackVideoCompleted)(JNIEnv*, jclass) { bridge().CallbackVideoCompleted(); }

ACTIVITY_METHOD(CallbackVideoSkipped)(JNIEnv*, jclass) { bridge().CallbackVideoSkipped(); }

ACTIVITY_METHOD(CallbackShareCompleted)(JNIEnv*, jclass, jint ok) {
  bridge().CallbackShareCompleted(isTrue(ok));
}

ACTIVITY_METHOD(CallbackAppraiseCompleted)(JNIEnv*, jclass, jint ok) {
  bridge().CallbackAppraiseCompleted(isTrue(ok));
}
