/*
 * Calls static Java methods as an ActivityCall describes them. The constructor finds the class
 * once; without it every call answers false. For each call, a scope is opened for local
 * references, then invoke looks the method up by name and signature, converts the arguments and
 * makes the boolean or the void call.
 */
#include "platform/JavaActivity.h"

#include <vector>

namespace pell {
namespace {

// Frees the local references made while it lives, and drops any exception raised meanwhile.
class JavaScope {
 public:
  explicit JavaScope(JNIEnv& java) : java_(java), open_(java.PushLocalFrame(Capacity) == JNI_OK) {}
  ~JavaScope() {
    java_.ExceptionClear();
    // Popped only when the push worked, or a frame of the caller's would go instead.
    if (open_) java_.PopLocalFrame(nullptr);
  }
  JavaScope(const JavaScope&) = delete;
  JavaScope& operator=(const JavaScope&) = delete;

 private:
  // A text argument uses four local references (bytes, class, charset name and result), so a call
  // with three texts uses 12.
  static constexpr jint Capacity = 32;

  JNIEnv& java_;
  bool open_;
};

// JNI's own "UTF" functions use a modified encoding that mangles emoji, so in both directions the
// conversion is left to java.lang.String.
jstring toJavaString(JNIEnv& java, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  const jbyteArray bytes = java.NewByteArray(length);
  if (!bytes) return nullptr;
  java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  const jclass type = java.FindClass("java/lang/String");
  const jmethodID decode = java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  return static_cast<jstring>(java.NewObject(type, decode, bytes, java.NewStringUTF("UTF-8")));
}

// Each overload fills the union member that fits the code written by signature() for the same
// type, since JNI reads the value by that code.
struct ToJava {
  JNIEnv& java;

  jvalue operator()(const std::string& text) const { return {.l = toJavaString(java, text)}; }
  jvalue operator()(int number) const { return {.i = number}; }
  jvalue operator()(std::int64_t number) const { return {.j = number}; }
  jvalue operator()(float number) const { return {.f = number}; }
  jvalue operator()(bool flag) const { return {.z = flag}; }
};

}  // namespace

std::string fromJavaString(JNIEnv& java, jstring text) {
  if (!text) return "";
  const JavaScope scope(java);
  const jmethodID encode =
      java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes =
      static_cast<jbyteArray>(java.CallObjectMethod(text, encode, java.NewStringUTF("UTF-8")));
  if (java.ExceptionCheck()) return "";
  const jsize length = java.GetArrayLength(bytes);
  std::string utf8(length, '\0');
  java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

JavaActivity::JavaActivity(JavaVM& machine, const char* className) : machine_(machine) {
  JNIEnv* java = environment();
  if (!java) return;
  const JavaScope scope(*java);
  if (const jclass found = java->FindClass(className)) {
    // The found reference dies with the scope, so later calls need a global one.
    class_ = static_cast<jclass>(java->NewGlobalRef(found));
  }
}

JNIEnv* JavaActivity::environment() const {
  void* java = nullptr;
  // A thread that is not attached to the machine gets null, and call then answers false.
  return machine_.GetEnv(&java, JniVersion) == JNI_OK ? static_cast<JNIEnv*>(java) : nullptr;
}

bool JavaActivity::call(const ActivityCall& call) {
  JNIEnv* java = environment();
  if (!java || !class_) return false;
  const JavaScope scope(*java);
  const bool answer = invoke(*java, call);
  // Checked while the scope still lives, because its end clears the exception. What a throwing
  // method returned means nothing.
  return !java->ExceptionCheck() && answer;
}

bool JavaActivity::invoke(JNIEnv& java, const ActivityCall& call) const {
  const jmethodID method =
      java.GetStaticMethodID(class_, call.method.c_str(), call.signature().c_str());
  if (!method) return false;

  std::vector<jvalue> arguments;
  for (const auto& argument : call.arguments) {
    arguments.push_back(std::visit(ToJava{java}, argument));
    // A failed conversion leaves an exception pending, and no Java method may be called in that
    // state.
    if (java.ExceptionCheck()) return false;
  }
  if (call.returnsBool) return java.CallStaticBooleanMethodA(class_, method, arguments.data());
  java.CallStaticVoidMethodA(class_, method, arguments.data());
  return false;
}

}  // namespace pell
