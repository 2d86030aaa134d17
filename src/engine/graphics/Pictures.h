// The cache of textures and of the named pictures (sprite frames) that sheets cut out of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

// Pixels. A file's are decoded when first drawn, so a run that draws nothing never pays for them.
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Picture {
  TexturePtr texture;
  Rect region;           // in the texture's pixels, from its top left
  bool rotated = false;  // lies in the texture turned a quarter clockwise
  Size size;             // in design units, before trimming
  Rect trimmed;          // where the region goes within that size
  Insets slices;         // in design units; all zero unless it is a nine-slice picture
};
using PicturePtr = std::shared_ptr<const Picture>;

class Pictures {
 public:
  Pictures();
  ~Pictures();

  // Adds the pictures of a property-list sheet. Adding a sheet twice does nothing.
  bool addSheet(const std::string& file);
  // Forgets the pictures that a sheet added; sprites keep those they show.
  void removeSheet(const std::string& file);
  void add(std::string name, PicturePtr picture);
  void clear();

  // The picture of that name, or none.
  PicturePtr find(std::string_view name) const;
  // The same, or else the whole image file of that name, or else a recorded miss and none.
  // The empty name is none and no miss.
  PicturePtr get(std::string_view name);

  TexturePtr texture(const std::string& file);
  // Decodes on a worker and answers on the main thread, with none when it can't.
  void loadTexture(const std::string& file, std::function<void(TexturePtr)> loaded);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

Pictures& pictures();

}  // namespace engine
