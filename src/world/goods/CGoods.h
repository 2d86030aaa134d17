// One kind of goods that the player owns, at its level, and the round of selling it may be in.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "world/goods/DataGoods.h"

namespace pell {

class CDeco;

class CGoods {
 public:
  void setData(const DataGoods* data) { data_ = data; }
  unsigned getUID() const { return data_ ? data_->uid : 0; }
  int getType() const { return data_ ? data_->type : 0; }
  std::string getName() const { return data_ ? data_->name : ""; }

  void setLevel(int level);  // at most the record's last
  int getLevel() const { return level_; }
  const DataGoodsLevel* getLevelData() const;
  std::string geticon() const;
  double getSellingTime() const;
  double getReward() const;

  bool isSelling() const { return sellingSince_.has_value(); }
  double getRunTime() const;
  double getLeftTime() const;
  bool isComplete() const { return isSelling() && getLeftTime() <= 0; }

  void start();   // on the first empty stand of its type, if there is one
  void reward();  // ends a complete round: the stand is sold out
  void reset();
  void stop() {}

 private:
  const DataGoods* data_ = nullptr;
  int level_ = 1;
  std::optional<double> sellingSince_;
  std::weak_ptr<CDeco> stand_;
};

}  // namespace pell
