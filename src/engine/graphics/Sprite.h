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
  const PicturePtr& picture() const { return picture_; }

  // Mirrors the picture within the box; children stay as they are.
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  bool mirrored() const { return mirrored_; }
  Blend blend() const { return blend_; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  PicturePtr picture_;
  Blend blend_ = Blend::Normal;
  bool mirrored_ = false;
};

}  // namespace engine
