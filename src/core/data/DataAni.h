// A named animation and the movies that show it from the front and from the back.
#pragma once

#include <string>

namespace pell {

class JsonView;

struct DataAni {
  DataAni() = default;
  explicit DataAni(const JsonView& json);  // [name, front, back]

  std::string name;
  std::string front;
  std::string back;
};

}  // namespace pell
