// Searches for a stand that never give up, however far away it is. No character starts them.
#pragma once

#include "characters/ai/CAiShopping.h"

namespace pell {

// Tries the stands on sale that it wants, in their own order.
class CAiFindAnyStand : public CAiFindStand {
 public:
  using CAiFindStand::CAiFindStand;

  void Init() override;

 protected:
  virtual bool wants(const CDeco& stand) const = 0;
  size_t chooseCandidate(size_t) const override { return 0; }
};

class CAiFindItemShortCut : public CAiFindAnyStand {
 public:
  explicit CAiFindItemShortCut(unsigned goodsUid)
      : CAiFindAnyStand(AiName::FindItemShortCut), goodsUid_(goodsUid) {}

 protected:
  bool wants(const CDeco& stand) const override;

 private:
  unsigned goodsUid_;
};

class CAiFindItemType : public CAiFindAnyStand {
 public:
  // Kind 0 takes any goods.
  explicit CAiFindItemType(unsigned kind) : CAiFindAnyStand(AiName::FindItemType), kind_(kind) {}

  bool isBuyItemType(unsigned goodsUid) const;

 protected:
  bool wants(const CDeco& stand) const override;

 private:
  unsigned kind_;
};

}  // namespace pell
