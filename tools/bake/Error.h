// A place in a source file, and the error that stops the bake there.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

struct Place {
  std::string_view file;  // from the content folder; `Sources` keeps the characters alive
  int line = 0;

  std::string text() const { return std::string(file) + ":" + std::to_string(line); }
};

class Error : public std::runtime_error {
 public:
  Error(const Place& place, const std::string& message)
      : std::runtime_error(place.file.empty() ? message : place.text() + ": " + message) {}
};

}  // namespace bake
