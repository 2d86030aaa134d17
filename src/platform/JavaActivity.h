// The app's Java activity, reached through JNI. Its methods are looked up anew at each call, and no
// call leaves a local reference or a pending exception behind.
#pragma once

#include <jni.h>

#include <string>

#include "platform/Activity.h"

namespace pell {

class JavaActivity : public Activity {
 public:
  static constexpr jint JniVersion = JNI_VERSION_1_6;

  // Make it in the library's load hook: only there does JNI search the app's own classes.
  JavaActivity(JavaVM& machine, const char* className);

  bool call(const ActivityCall& call) override;

 private:
  JNIEnv* environment() const;
  bool invoke(JNIEnv& java, const ActivityCall& call) const;

  JavaVM& machine_;
  jclass class_ = nullptr;  // a global reference, held as long as the machine runs
};

// In true UTF-8. A null string is empty.
std::string fromJavaString(JNIEnv& java, jstring text);

}  // namespace pell
