// Finding a stand that has what a customer wants, and walking up to it.
#pragma once

#include <vector>

#include "characters/ai/CAiMove.h"

namespace pell {

class CDeco;

// Tries one stand after another until a search reaches one; fails when none is left.
class CAiFindStand : public CAi {
 public:
  using CAi::CAi;

  void Update(float step) override;
  // The stand that was reached, unless it has been removed since.
  CDeco* getStand() const { return stand_.lock().get(); }

 protected:
  void setCandidates(const std::vector<CDeco*>& stands);
  // Which of the `count` remaining stands to try next.
  virtual size_t chooseCandidate(size_t count) const = 0;

 private:
  bool tryNextStand();

  std::vector<std::weak_ptr<CDeco>> candidates_;
  std::weak_ptr<CDeco> stand_;
  AStar search_;
};

// Shoppers are impulsive: they only go for goods that they notice close by.
class CAiFindItem : public CAiFindStand {
 public:
  explicit CAiFindItem(unsigned goodsUid) : CAiFindStand(AiName::FindItem), goodsUid_(goodsUid) {}

  void Init() override;
  void Update(float step) override;

 protected:
  size_t chooseCandidate(size_t count) const override;

 private:
  unsigned goodsUid_;
  int expansions_ = 0;
};

class CAiMoveAtDeco : public CAiMove {
 public:
  explicit CAiMoveAtDeco(CDeco& stand);

  void Init() override;

 private:
  std::weak_ptr<CDeco> stand_;
};

}  // namespace pell
