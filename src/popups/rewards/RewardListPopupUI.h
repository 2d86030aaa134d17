// A popup whose list of rewards is built anew each time it opens.
#pragma once

#include "ui/base/ListRowUI.h"
#include "ui/popup/PopupUI.h"

namespace pell {

class RewardListPopupUI : public DialogUI {
 public:
  static constexpr engine::Size RowSize{600, 130};
  // Of a row's card, from the bottom centre of the screen: the list is 70 narrower than that.
  static constexpr engine::Point CardOffset{-35, 65};

 protected:
  // One `Row` for each record, in their order.
  template <class Row, class Record>
  void fillList(const std::vector<Record*>& records) {
    const auto list = listNamed(*this, "ListView");
    list->clear();
    for (int position = 0; Record * record : records) {
      const auto row = engine::create<Row>();
      row->InitUI();
      row->insertInto(*list, RowSize);
      row->UpdateItem(record, position++);
    }
    list->jumpToTop();
  }
};

}  // namespace pell
