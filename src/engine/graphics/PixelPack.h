// Reads the file that PixelPackFormat.h describes.
#pragma once

#include <array>
#include <map>

#include "engine/graphics/Pictures.h"

namespace engine {

class PixelPack {
 public:
  // The pack beside an image file. One that is absent or damaged holds nothing.
  explicit PixelPack(const std::string& imageFile);

  // Gives a picture of that image a texture of its own. One that the pack doesn't hold stays as it
  // is, and is drawn from the whole image.
  void separate(Picture& picture) const;

 private:
  std::map<std::array<float, 4>, TexturePtr> textures_;  // by region
};

}  // namespace engine
