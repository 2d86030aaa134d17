// Who is to be seen in a store's row. The crowd grows with the store's level.
#pragma once

#include <vector>

#include "screens/stores/StoreFigures.h"
#include "ui/base/LayoutAccess.h"

namespace pell {

struct StoreData;

class StoreCrowdView : public LayoutView {
 public:
  explicit StoreCrowdView(engine::Node& row);

  // A closed store is deserted.
  void show(const StoreData& store);
  void setHurrying(bool hurrying);
  // For good: a hidden figure would walk on.
  void dismissGuests();

 private:
  void seatClerks(int count);
  void place(Name anchor, const engine::NodePtr& figure);

  std::shared_ptr<StoreCharStaff> manager_;
  std::vector<std::shared_ptr<StoreCharAlba>> clerks_;
  std::vector<std::shared_ptr<StoreCharGuest>> guests_;
};

}  // namespace pell
