/*
 * Lays items out from the top of the scroll content down, where y grows upwards. Inserting,
 * clearing and changing the spacing each restack the whole list at once. A clear remembers how far
 * the list was from its top, and each restacking until the next update puts it back there, so a
 * refill within the frame keeps its place.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>
#include <utility>

namespace engine {

ListView::ListView(Size view) : ScrollView(view) {}

void ListView::append(std::shared_ptr<Widget> item) { insert(items_.size(), std::move(item)); }

void ListView::insert(std::size_t index, std::shared_ptr<Widget> item) {
  if (!item) return;
  content().add(item);
  items_.insert(items_.begin() + std::min(index, items_.size()), std::move(item));
  stack();
}

void ListView::clear() {
  // A second clear before the update must not overwrite the place, since the first has already
  // moved the content.
  if (!placeToKeep_) placeToKeep_ = contentPosition().y - topY();
  for (const auto& item : std::exchange(items_, {})) item->detach();
  stack();
}

void ListView::setSpacing(float gap, float top, float bottom) {
  gap_ = gap;
  top_ = top;
  bottom_ = bottom;
  stack();
}

void ListView::setContentPosition(Point position) {
  placeToKeep_.reset();
  ScrollView::setContentPosition(position);
}

void ListView::scrollToItem(int index, Point viewRatio, Point itemAnchor, float seconds) {
  if (index < 0 || index >= std::ssize(items_)) return;
  const Rect box = items_[index]->boxInParent();
  // With a view 400 high, both points at 0.5 and an item 100 high at y 1000, the content goes to
  // 200 - 1050 = -850.
  scrollTo(size().height * viewRatio.y - (box.y + box.height * itemAnchor.y), seconds);
}

void ListView::update(float seconds) {
  placeToKeep_.reset();
  ScrollView::update(seconds);
}

std::optional<float> ListView::snap(float contentY) const {
  if (!snaps_ || items_.empty()) return std::nullopt;
  const auto centring = [this](const auto& item) {
    return size().height / 2 - item->boxInParent().middle().y;
  };
  return centring(*std::ranges::min_element(
      items_, {}, [&](const auto& item) { return std::abs(centring(item) - contentY); }));
}

float ListView::wheelStep() const {
  return snaps_ && !items_.empty() ? items_.front()->size().height + gap_ : ScrollView::wheelStep();
}

void ListView::stack() {
  // The loop adds a gap for each item, one too many, so one is taken off first: two items of 100
  // with gap 5 and margins of 10 make 15 + 210 = 225.
  float height = top_ + bottom_ - (items_.empty() ? 0 : gap_);
  for (const auto& item : items_) height += item->size().height + gap_;
  setContentHeight(height);
  if (placeToKeep_) content().setY(withinEnds(topY() + *placeToKeep_));

  // Starts from the content's real height, which is at least the view's, so that a short list
  // hangs from the top.
  float edge = content().size().height - top_;
  for (const auto& item : items_) {
    const Size box = item->size();
    edge -= box.height;
    item->setPosition({box.width * item->anchor().x, edge + box.height * item->anchor().y});
    edge -= gap_;
  }
}

}  // namespace engine
