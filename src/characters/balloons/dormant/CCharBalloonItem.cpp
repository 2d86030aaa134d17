/*
 * Keeps a list of entries and an index into it. AddItem() jumps to the newest entry, a timer then
 * steps through the list, and both go through show(), which sets picture and count. Clear() leaves
 * the index as it is, since the next AddItem() sets it anew.
 */
#include "characters/balloons/dormant/CCharBalloonItem.h"

#include "core/data/DataUIMgr.h"
#include "core/data/licence/DataItem.h"
#include "engine/scene/Action.h"
#include "ui/balloon/UICount.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {

using namespace engine;

CCharBalloonItem::CCharBalloonItem()
    : icon_(add(create<Sprite>())), counter_(add(UICount::create())) {
  icon_->setScale(0.5f);
  counter_->setPosition(DataUIMgr::getInstance().getPosition("ui_character_balloon_display_count"));
  every(1, [this] {
    // With three entries the index runs 0, 1, 2, 0. A single entry is left alone, or it would
    // slide in again every second, and an empty list would mean a modulo by zero.
    if (entries_.size() > 1) show((shown_ + 1) % entries_.size());
  });
}

void CCharBalloonItem::AddItem(unsigned uid, int grade, int count, int bonus) {
  entries_.push_back({uid, grade, count, bonus});
  setLastItem();
}

void CCharBalloonItem::setLastItem() {
  if (!entries_.empty()) show(entries_.size() - 1);
}

void CCharBalloonItem::Clear() {
  icon_->setVisible(false);
  counter_->Clear();
  entries_.clear();
}

void CCharBalloonItem::show(size_t index) {
  shown_ = index;
  const Entry& entry = entries_[index];
  const DataItem* item = CLicenseMgr::getInstance().getItem(entry.uid);
  const std::string* picture = item ? item->GetIcon(entry.grade) : nullptr;
  icon_->setVisible(picture && icon_->setPicture(*picture));

  const Point place = DataUIMgr::getInstance().getPosition("ui_character_balloon_item");
  icon_->setPosition(place + Point{5, 0});
  icon_->run(act::moveTo(0.1f, place).eased(ease::sineInOut));

  // A count of 3 with a bonus of 1 is passed on as 2 and 1. The counter is hidden just for one
  // paid piece without a bonus.
  const int paid = entry.count - entry.bonus;
  counter_->SetCount(true, paid, entry.bonus);
  counter_->setVisible(paid != 1 || entry.bonus != 0);
}

}  // namespace pell
