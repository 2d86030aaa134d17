// The persistent key-value store. A change is saved with the other writes of its frame.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  // Reads the store from the writable folder. A damaged one is set aside.
  Preferences();

  int integer(std::string_view key, int fallback = 0) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;

  void setInteger(std::string_view key, int value);
  void setText(std::string_view key, std::string_view value);

  // Adds the store to the frame's writes if it has changed; the runtime does so after each frame.
  void commit();

 private:
  // Every value is kept as text, so a key can be read as either type.
  std::map<std::string, std::string, std::less<>> values_;
  bool changed_ = false;
};

Preferences& preferences();

}  // namespace engine
