/*
 * Runs a round of selling: start takes an empty stand and notes the time, reward ends a complete
 * round, and reset lets the stand go. Nothing counts down; run and left time are worked out from
 * the clock when asked.
 */
#include "world/goods/CGoods.h"

#include <algorithm>

#include "world/GameTime.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {

void CGoods::setLevel(int level) {
  // Without a record the level is stored uncapped, so setData belongs before this.
  level_ = data_ ? std::min(level, static_cast<int>(data_->levels.size())) : level;
}

const DataGoodsLevel* CGoods::getLevelData() const {
  return data_ ? data_->levelData(level_) : nullptr;
}

std::string CGoods::geticon() const { return getLevelData() ? getLevelData()->icon : ""; }

double CGoods::getSellingTime() const { return getLevelData() ? getLevelData()->sellingTime : 0; }

double CGoods::getReward() const { return getLevelData() ? getLevelData()->rewardCoin : 0; }

double CGoods::getRunTime() const { return sellingSince_ ? gameSeconds() - *sellingSince_ : 0; }

// Goods not on sale have their full selling time left; an overdue round has 0, not less.
double CGoods::getLeftTime() const { return std::max(0.0, getSellingTime() - getRunTime()); }

void CGoods::start() {
  CDeco* stand = CDecoMgr::getInstance().getEmptyDeco(static_cast<unsigned>(getType()));
  if (!stand) return;
  stand_ = stand->shared<CDeco>();
  stand->setGoods(this);
  stand->startSelling();
  sellingSince_ = gameSeconds();
}

void CGoods::reward() {
  if (!isComplete()) return;
  // Must precede reset, which forgets the stand.
  if (const auto stand = stand_.lock()) stand->SoldOut();
  reset();
}

void CGoods::reset() {
  sellingSince_.reset();
  if (const auto stand = stand_.lock()) stand->setGoods(nullptr);
  stand_.reset();
}

}  // namespace pell
