/*
 * Plays extra movies as child nodes and keeps the unmirrored x of each, so that repeated flips
 * always start from the same position.
 */
#include "world/decorations/pictures/CDecoEffect.h"

#include "ui/movie/CMoviePlay.h"

namespace pell {

void CDecoEffect::Clear() {
  detachChildren();
  effects_.clear();
}

void CDecoEffect::addEffect(engine::Point at, std::string_view file) {
  const auto movie = add(CMoviePlay::create(file));
  movie->setPosition(at);
  effects_.push_back({movie, at.x});
}

void CDecoEffect::setFlip(bool mirrored) {
  for (const auto& [movie, x] : effects_) {
    movie->setMirrored(mirrored);
    movie->setX(mirrored ? -x : x);
  }
}

}  // namespace pell
