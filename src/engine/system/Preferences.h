// The persistent key-value store. A change is saved with the other writes of its frame.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  int integer(std::string_view key, int fallback = 0) const;
  double number(std::string_view key, double fallback = 0) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;

  void setInteger(std::string_view key, int value);
  void setNumber(std::string_view key, double value);
  void setText(std::string_view key, std::string_view value);
};

Preferences& preferences();

}  // namespace engine
