/*
 * Builds a call's JNI signature from the kinds of its arguments: a text and an int with a boolean
 * answer give "(Ljava/lang/String;I)Z".
 */
#include "platform/Activity.h"

#include <array>

namespace pell {

std::string ActivityCall::signature() const {
  // In the order of Argument's alternatives.
  constexpr std::array TypeCodes{"Ljava/lang/String;", "I", "J", "F", "Z"};
  static_assert(TypeCodes.size() == std::variant_size_v<Argument>);

  std::string text = "(";
  for (const auto& argument : arguments) text += TypeCodes[argument.index()];
  return text + (returnsBool ? ")Z" : ")V");
}

}  // namespace pell
