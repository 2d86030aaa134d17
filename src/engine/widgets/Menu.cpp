/*
 * Lets one finger choose among menu items. The menu follows the finger from its start on an item,
 * marks the item under it through selected and unselected, and activates it on lifting. The items
 * only switch their images and call back; the menu holds the marked one weakly, so an item may be
 * removed at any moment.
 */
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem(NodePtr normal, NodePtr selected, NodePtr disabled, Callback callback)
    : callback_(std::move(callback)) {
  setAnchor({0.5f, 0.5f});
  setImages(std::move(normal), std::move(selected), std::move(disabled));
}

void MenuItem::setImages(NodePtr normal, NodePtr selected, NodePtr disabled) {
  // The old images go first, so that a node passed in again can be added anew.
  for (const NodePtr& old : {normal_, selected_, disabled_}) {
    if (old) old->detach();
  }
  normal_ = std::move(normal);
  selected_ = std::move(selected);
  disabled_ = std::move(disabled);
  for (const NodePtr& image : {normal_, selected_, disabled_}) {
    if (image) add(image)->setAnchor({0, 0});
  }
  setSize(normal_ ? normal_->size() : Size{});
  showState();
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showState();
}

void MenuItem::activate() {
  if (const Callback callback = callback_; callback && enabled_) callback(*this);
}

void MenuItem::selected() {
  isSelected_ = true;
  showState();
}

void MenuItem::unselected() {
  isSelected_ = false;
  showState();
}

void MenuItem::showState() {
  const NodePtr& wanted = !enabled_ ? disabled_ : isSelected_ ? selected_ : normal_;
  for (const NodePtr& image : {normal_, selected_, disabled_}) {
    // Compares nodes and not states, so one node may serve several states without being hidden by
    // another.
    if (image) image->setVisible(image == (wanted ? wanted : normal_));
  }
}

Menu::Menu(const std::vector<std::shared_ptr<MenuItem>>& items) {
  for (const auto& item : items) add(item);
  setTouchMode(TouchMode::Swallow);
}

bool Menu::onTouch(const Touch& touch) {
  MenuItem* under = enabled_ ? itemAt(touch.position) : nullptr;
  if (touch.phase == TouchPhase::Began) {
    // A second finger, or one that starts beside the items, is refused and leaves the tracking
    // alone.
    if (tracking_ || !under) return false;
    tracking_ = true;
  }
  if (!tracking_) return false;
  if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
    select(under);
    return true;
  }
  tracking_ = false;
  // The lock keeps the item alive through unselected and its callback, even if that removes it
  // from the menu.
  const auto item = selected_.lock();
  select(nullptr);
  // Lifting activates only the item that was already marked; a cancelled touch just clears the
  // mark.
  if (item && item.get() == under && touch.phase == TouchPhase::Ended) item->activate();
  return true;
}

MenuItem* Menu::itemAt(Point scenePoint) const {
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    auto* item = dynamic_cast<MenuItem*>(child->get());
    if (item && item->visible() && item->enabled() && item->hit(scenePoint)) return item;
  }
  return nullptr;
}

void Menu::onLeaveScene() {
  tracking_ = false;
  select(nullptr);
}

void Menu::select(MenuItem* item) {
  const auto before = selected_.lock();
  if (before.get() == item) return;
  // Stored before the hooks run, so that they find the new choice in place.
  selected_ = item ? item->shared<MenuItem>() : nullptr;
  if (before) before->unselected();
  if (const auto now = selected_.lock()) now->selected();
}

}  // namespace engine
