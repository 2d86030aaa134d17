/*
 * Peoples one store's row. The guests are all made at the start and then shown or hidden by
 * number, the manager is made at the first show, and clerks come and go to match the store's
 * level. show can be repeated at every refresh without restarting those already there. After
 * dismissGuests nothing makes the guests again, so a new view is needed to see any.
 */
#include "screens/stores/StoreCrowdView.h"

#include <algorithm>
#include <array>

#include "economy/stores/PellStoreMgr.h"

namespace pell {

namespace {

constexpr unsigned FirstClerk = 1000;
constexpr unsigned FirstGuest = 3000;
constexpr int MostGuests = 10;
constexpr int GuestSpacing = 40;
constexpr std::array ClerkSeats{"spine_alba_desk1", "spine_alba_desk2"};

StoreCrowd crowdOf(const StoreData& store) {
  const auto& steps = store.info->characterOpenLevelList;
  if (!store.isOpen() || steps.empty()) return {};
  return steps[PellStoreMgr::getInstance().GetOpenLevelIndex(store.info->UID)];
}

}  // namespace

StoreCrowdView::StoreCrowdView(engine::Node& row) : LayoutView(row) {
  for (int i = 0; i < MostGuests; ++i) {
    // The offsets run from 0 down to -360, so that the guests start spread along the walk and not
    // in a heap.
    guests_.push_back(StoreCharGuest::CreateCharacter(FirstGuest + i, -GuestSpacing * i));
    guests_.back()->setVisible(false);
    place("guest", guests_.back());
  }
}

void StoreCrowdView::show(const StoreData& store) {
  // The constructor knows no store, so the manager waits for the first one. Later calls keep the
  // same figure, so a view serves a single store.
  if (!manager_) {
    manager_ = StoreCharStaff::CreateCharacter(store.info->managerResourceUID);
    place("spine_manager", manager_);
  }
  manager_->setVisible(store.isOpen());
  const StoreCrowd crowd = crowdOf(store);
  // There are two seats, so a crowd with 4 clerks seats 2.
  seatClerks(std::clamp<int>(crowd.clerks, 0, ClerkSeats.size()));
  for (int i = 0; i < std::ssize(guests_); ++i) guests_[i]->setVisible(i < crowd.guests);
}

void StoreCrowdView::setHurrying(bool hurrying) {
  for (const auto& guest : guests_) guest->SetFastMove(hurrying);
}

void StoreCrowdView::dismissGuests() {
  for (; !guests_.empty(); guests_.pop_back()) guests_.back()->detach();
}

// Those already at their desks stay, or they would start their routine over at every refresh.
void StoreCrowdView::seatClerks(int count) {
  // Clerks leave from the last seat, which keeps a clerk's index equal to the seat.
  for (; std::ssize(clerks_) > count; clerks_.pop_back()) clerks_.back()->Clear();
  for (int seat = static_cast<int>(clerks_.size()); seat < count; ++seat) {
    clerks_.push_back(StoreCharAlba::CreateCharacter(FirstClerk + seat));
    place(ClerkSeats[seat], clerks_.back());
  }
  // One of the two desk nodes shows at a time: desk1 for 0 or 1 clerks, desk2 for 2. The clamp in
  // show keeps the count within that.
  setNodeVisible("desk1", count < 2);
  setNodeVisible("desk2", count == 2);
}

void StoreCrowdView::place(Name anchor, const engine::NodePtr& figure) {
  if (engine::Node* node = child(anchor)) node->add(figure);
}

}  // namespace pell
