// Whatever stands on the other side of JavaBridge: the app's Java activity on a phone, a local
// stand-in on the desktop.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pell {

// A call of one of the activity's static methods.
struct ActivityCall {
  using Argument = std::variant<std::string, int, std::int64_t, float, bool>;

  std::string method;
  std::vector<Argument> arguments;
  bool returnsBool = false;

  // The method's type in JNI notation, such as "(Ljava/lang/String;I)V".
  std::string signature() const;
};

class Activity {
 public:
  virtual ~Activity() = default;
  // False for a method that returns nothing, is missing or throws.
  virtual bool call(const ActivityCall& call) = 0;
};

}  // namespace pell
