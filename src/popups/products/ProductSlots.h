// The cards from which the product to display is chosen, and their rows of four.
#pragma once

#include <array>

#include "ui/base/ListRowUI.h"

namespace pell {

struct ProductData;

using OnProductChosen = std::function<void(unsigned uid)>;

class ProductSlotControl : public ListRowUI {
 public:
  ProductSlotControl();

  void UpdateItem(const ProductData* product, unsigned selectedUID);
  void SetSelectedCallBack(OnProductChosen callback) { onSelected_ = std::move(callback); }
  void OnSelectButton();

 private:
  const ProductData* product_ = nullptr;
  OnProductChosen onSelected_;
};

class ProductSlotTableCellUI : public ListRowUI {
 public:
  static constexpr std::size_t SlotCount = 4;

  ProductSlotTableCellUI();

  // Shows this row's share of the candidates.
  void UpdateItem(std::size_t row, const std::vector<ProductData*>& candidates,
                  unsigned selectedUID);
  void SetSelectedCallBack(OnProductChosen callback) { onSelected_ = std::move(callback); }
  void OnSelectedSlot(unsigned uid);

 private:
  std::array<std::shared_ptr<ProductSlotControl>, SlotCount> slots_;
  OnProductChosen onSelected_;
};

}  // namespace pell
