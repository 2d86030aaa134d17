// A widget with a nine-slice picture for each of its states. It swallows touches from the start;
// without pictures it is an invisible touch area.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  explicit Button(Size size = {});

  void setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled);
};

}  // namespace engine
