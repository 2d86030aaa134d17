// A sprite that is drawn as large as fits its box, whatever picture it is given.
#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

class FittedSprite : public Sprite {
 public:
  FittedSprite(std::string_view picture, Size box) : Sprite(picture), box_(box) {}

  Size size() const override;

 protected:
  void paint(Canvas& canvas, const DrawState& state) override;

 private:
  Size box_;
};

}  // namespace engine
