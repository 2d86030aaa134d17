// The property list that says where each picture lies in a sheet's texture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/Pictures.h"

namespace engine {

struct Sheet {
  std::string textureFile;  // beside the list; empty when the list doesn't say
  std::vector<std::pair<std::string, Picture>> pictures;  // still without their texture

  // None unless it is a property list with "frames". A frame that can't be read is left out.
  static std::optional<Sheet> parse(std::string_view xml);
};

}  // namespace engine
