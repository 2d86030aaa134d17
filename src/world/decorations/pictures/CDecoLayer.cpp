/*
 * Shows one layer of a decoration as a single movie, picked by view and mirroring. setDirection
 * chooses the name, show swaps the movie if the name differs, and setFlip comes last because a new
 * movie has yet to be mirrored. The drawn rectangles are worked out from the movie's current
 * frame.
 */
#include "world/decorations/pictures/CDecoLayer.h"

#include "core/data/DataDeco.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

const std::string& movieFor(const DataLayer& layer, bool front, bool mirrored) {
  if (front) {
    return mirrored && !layer.front.empty() && !layer.front_r.empty() ? layer.front_r : layer.front;
  }
  // A back_r picture wins even when back is empty; with neither, the front picture stands in.
  if (mirrored && !layer.back_r.empty()) return layer.back_r;
  return layer.back.empty() ? layer.front : layer.back;
}

}  // namespace

CDecoLayer::CDecoLayer(const DataLayer* data) : data_(data) { setFront(true); }

void CDecoLayer::Clear() {
  show({});
  data_ = nullptr;
}

void CDecoLayer::setDirection(bool front, bool mirrored) {
  if (!data_) return;
  show(movieFor(*data_, front, mirrored));
  setFlip(mirrored);
}

void CDecoLayer::show(const std::string& name) {
  // The same movie plays on instead of starting over.
  if (picture_ && picture_->isSameName(name)) return;
  detachChildren();
  picture_ = name.empty() ? nullptr : add(CMoviePlay::create(name, sequence_));
}

void CDecoLayer::setFlip(bool mirrored) {
  if (picture_ && data_->flip) picture_->setMirrored(mirrored);
}

void CDecoLayer::setSequence(const std::vector<int>& sequence) {
  if (compareSeq(sequence)) return;
  sequence_ = sequence;
  if (picture_) picture_->setSequence(sequence);
}

bool CDecoLayer::loaded() const { return !picture_ || picture_->loaded(); }

Size CDecoLayer::getOriginalSize() const { return picture_ ? picture_->size() : Size{}; }

Rect CDecoLayer::drawnPart() const {
  if (!picture_ || !picture_->picture()) return {};
  const Picture& frame = *picture_->picture();
  Rect drawn = frame.trimmed;
  // In a frame 100 wide, a part at x 10 with width 30 ends at 40 and lands at x 60.
  if (picture_->mirrored()) drawn.x = frame.size.width - drawn.right();
  return drawn;
}

Rect CDecoLayer::getRenderRect() const {
  if (!picture_) return {};
  const Rect drawn = drawnPart();
  const Size full = picture_->size();
  const Point anchor = picture_->anchor();
  // Makes the origin relative to the anchor: with width 100 and anchor 0.5, an x of 60 becomes 10.
  return Rect::of(drawn.origin() - Point{full.width * anchor.x, full.height * anchor.y},
                  drawn.size());
}

}  // namespace pell
