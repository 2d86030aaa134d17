// A scroll view that stacks its items from the top down, against its left edge. An item's position
// is right as soon as it is added, and items far out of view are not drawn.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
 public:
  explicit ListView(Size view = {});

  void append(std::shared_ptr<Widget> item);
  // An index past the end appends.
  void insert(std::size_t index, std::shared_ptr<Widget> item);
  // Removes the items. The list goes back to its top, unless it is filled again within the frame.
  void clear();
  const std::vector<std::shared_ptr<Widget>>& items() const { return items_; }

  // The room between two items, above the first and below the last.
  void setSpacing(float gap, float top, float bottom);
  // Has the list come to rest with an item in its middle.
  void setSnapping(bool snaps) { snaps_ = snaps; }
  // Brings the point `itemAnchor` of an item to the point `viewRatio` of the view, both in
  // fractions from the bottom left, as far as the ends allow. No such item: nothing happens.
  void scrollToItem(int index, Point viewRatio, Point itemAnchor, float seconds = 0);
  void setContentPosition(Point position) override;
  void update(float seconds) override;

 protected:
  std::optional<float> snap(float contentY) const override;
  float wheelStep() const override;

 private:
  void stack();

  std::vector<std::shared_ptr<Widget>> items_;
  float gap_ = 0;
  float top_ = 0;
  float bottom_ = 0;
  bool snaps_ = false;
  std::optional<float> placeToKeep_;  // the distance from the top before this frame's `clear`
};

}  // namespace engine
