// The extra movies of a decoration's animation, such as steam, which turn with it.
#pragma once

#include "engine/scene/Node.h"
#include "world/Grid.h"

namespace pell {

class CMoviePlay;

class CDecoEffect : public engine::Node {
 public:
  void Clear();
  void addEffect(engine::Point at, std::string_view file);
  void setDirection(Direction direction) { setFlip(isMirrored(direction)); }
  void setFlip(bool mirrored);

 private:
  struct Effect {
    std::shared_ptr<CMoviePlay> movie;
    float x;  // when not mirrored
  };
  std::vector<Effect> effects_;
};

}  // namespace pell
