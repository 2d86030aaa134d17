/*
 * Shows one of two movies by the facing last set and the names last given. Both setters store
 * their values and end in drawParts, which alone loads or clears the movie, so they may be called
 * in either order.
 */
#include "characters/clerks/CCharParts.h"

#include "characters/CCharMgr.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

CCharParts::CCharParts() : movie_(add(CMoviePlay::create())) {}

void CCharParts::setData(const DataParts* data) {
  if (!data) return;
  data_ = data;
  if (data->ani) setAni(data->ani->front, data->ani->back);
}

void CCharParts::setData(unsigned pid) { setData(CCharMgr::getInstance().getParts(pid)); }

void CCharParts::setAni(const std::string& front, const std::string& back) {
  frontMovie_ = front;
  backMovie_ = back;
  drawParts();
}

void CCharParts::setDirection(bool front, bool mirror) {
  movie_->setScale({mirror ? -1.f : 1.f, 1});
  front_ = front;
  drawParts();
}

void CCharParts::drawParts() {
  const std::string& name = front_ ? frontMovie_ : backMovie_;
  // A turn that keeps the same view, such as a mere mirror flip, leaves the movie as it is.
  if (movie_->isSameName(name)) return;
  name.empty() ? movie_->Clear() : movie_->setFile(name);
}

void CCharParts::resetFrame() { movie_->resetMovie(); }

engine::Rect CCharParts::getRect() const { return movie_->boxInParent(); }

bool CCharParts::loaded() const { return movie_->loaded(); }

}  // namespace pell
