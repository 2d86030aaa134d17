/*
 * Picks the picture that goods on a stand show, by goods, fill ratio and facing. CDecoGoods keeps
 * these values and works the picture out again when one changes, so a count may arrive before the
 * goods do. CDecoShelf places the spot for the stand's direction and passes the facing on.
 */
#include "world/decorations/pictures/CDecoShelf.h"

#include "core/data/DataDeco.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/pictures/Motions.h"
#include "world/goods/CGoods.h"

namespace pell {
namespace {

// None when the goods have no picture for that fill.
const std::string* pictureFor(const DataGoodsLevel* level, float ratio, bool front) {
  // The negated test also turns away a ratio that is not a number.
  if (!level || level->front.empty() || !(ratio > 0)) return nullptr;
  const std::size_t stages = level->front.size();
  // With 4 stages a ratio of 0.5 gives stage 2; a full 1 would give 4, one past the end, and is
  // held to 3.
  const auto stage =
      std::min(saturate<std::size_t>(ratio * static_cast<float>(stages)), stages - 1);
  // The stage is counted on the front list even when the back one is used, so both lists need the
  // same stages in the same order.
  const auto& pictures = front || level->back.empty() ? level->front : level->back;
  return findEntry(pictures, stage);
}

}  // namespace

CDecoGoods::CDecoGoods() : picture_(add(CMoviePlay::create())) {}

void CDecoGoods::SetGoods(const CGoods* goods) {
  // Null keeps the last goods; what empties the spot is a ratio of 0, which hides the picture.
  if (!goods) return;
  goods_ = goods;
  redraw();
}

void CDecoGoods::SetCount(float ratio) {
  ratio_ = ratio;
  redraw();
}

void CDecoGoods::SetCount(int count, int capacity) {
  SetCount(capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 0);
}

void CDecoGoods::setFront(bool front) {
  front_ = front;
  redraw();
}

void CDecoGoods::setFlip(bool mirrored) {
  mirrored_ = mirrored;
  flipItem();
}

// A stand is faded at its structure, which hands the fade down to the goods.
int CDecoGoods::getOpacity() const { return picture_->seenOpacity(); }

void CDecoGoods::Update(float /*seconds*/) {
  // Loading can end between two redraws, so the circle is taken away here.
  if (loadingCircle_ && loaded()) showCircle(false);
}

void CDecoGoods::showCircle(bool show) { showLoadingCircle(*this, loadingCircle_, show); }

bool CDecoGoods::loaded() const { return picture_->loaded(); }

void CDecoGoods::redraw() {
  if (!goods_) return;
  const std::string* name = pictureFor(goods_->getLevelData(), ratio_, front_);
  picture_->setVisible(name != nullptr);
  if (name && !picture_->isSameName(*name)) {
    picture_->setFile(*name);
    flipItem();
  }
  showCircle(!loaded());
}

void CDecoGoods::flipItem() {
  const DataGoodsLevel* level = goods_ ? goods_->getLevelData() : nullptr;
  if (!level) return;
  // The front pictures stand in for a missing back view, mirrored the other way.
  const bool standsIn = !front_ && level->back.empty();
  // An unmirrored back view without back pictures compares false with true and so is mirrored; a
  // mirrored one is not.
  picture_->setMirrored(mirrored_ != standsIn);
}

CDecoShelf::CDecoShelf(const DataShelf* data)
    : data_(data), goods_(add(engine::create<CDecoGoods>())) {
  setDirection(true, false);
}

void CDecoShelf::setDirection(bool front, bool mirrored) {
  if (data_) {
    const auto x = static_cast<float>(data_->x);
    const auto y = static_cast<float>(data_->y);
    // For x 10 and y 4 the front view sits at (-10, 4), the back view at (-10, 14); mirroring
    // turns -10 into 10.
    setPosition({mirrored ? x : -x, front ? y : y + x});
  }
  // setFront goes first, as setFlip mirrors by the facing it stores. When front and back share a
  // picture, redraw finds no new name and leaves the mirroring to setFlip.
  goods_->setFront(front);
  goods_->setFlip(mirrored);
}

}  // namespace pell
