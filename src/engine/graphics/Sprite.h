// A node that shows one picture, anchored at its centre.
#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  Sprite();
  explicit Sprite(std::string_view pictureName);
  explicit Sprite(PicturePtr picture);

  // The sprite takes the picture's size and keeps its anchor. None shows nothing.
  void setPicture(PicturePtr picture);
  // As `Pictures::get`; false when there is no such picture.
  bool setPicture(std::string_view name);
  const PicturePtr& picture() const;

  // Mirrors the picture within the box; children stay as they are.
  void setMirrored(bool mirrored);
  bool mirrored() const;
  void setUpsideDown(bool upsideDown);
  Blend blend() const;
  void setBlend(Blend blend);
};

}  // namespace engine
