// A picture stretched over a box of any size; its slices, if it has any, keep theirs.
#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/widgets/Widget.h"

namespace engine {

class ImageBox : public Widget {
 public:
  explicit ImageBox(std::string_view picture = {}, Size size = {});

  // Keeps the box; an image without a size takes the picture's.
  void setPicture(std::string_view name);
  const PicturePtr& picture() const { return picture_; }

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  PicturePtr picture_;
};

}  // namespace engine
