// One card of an opened box. Showing a product's cards is what credits them.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

struct ProductData;
struct RewardInfo;

class RewardSlotControl : public CGameUI {
 public:
  static std::shared_ptr<RewardSlotControl> create() { return engine::create<RewardSlotControl>(); }

  void Init();
  void SetData(const RewardInfo* reward);
  // Credits a reward without showing it, and answers the product whose cards it was, if any.
  static const ProductData* credit(const RewardInfo& reward);
};

}  // namespace pell
