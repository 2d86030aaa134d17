// The stands that goods are sold from, and the kind of stand that makes its own.
#pragma once

#include "world/decorations/CDeco.h"

namespace pell {

class UIStatusBalloon;

class CDecoGoodsStand : public CDeco {};

class CDecoMaking : public CDeco {
 public:
  CDecoMaking();

  void setData(const DataDeco* data) override;
  bool hit(engine::Point point) override;
  bool BuildGoods(CGoods* goods);
  void CompleteCooking();

 private:
  std::shared_ptr<UIStatusBalloon> status_;
};

}  // namespace pell
