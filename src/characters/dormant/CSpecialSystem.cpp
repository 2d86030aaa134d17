/*
 * Keeps a list of timers that create characters once the game clock has passed their due time, and
 * a record for each regular guest of purchase, last call and number of calls. Update runs the
 * timers first and erases the marked ones afterwards, so one can be withdrawn while the list is
 * being walked. The requests and scheduleAll work only on uids that Initialize has entered, so it
 * has to run before them.
 */
#include "characters/dormant/CSpecialSystem.h"

#include <json/value.h>

#include <algorithm>

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "characters/ai/CAi.h"
#include "core/CGameShare.h"
#include "core/util/Calendar.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "engine/system/Clock.h"
#include "world/CGameMgr.h"

namespace pell {

namespace {

// Korea keeps no summer time, so a fixed offset turns UTC into its local time all year.
constexpr int KoreaAheadOfUtc = 9 * SecondsPerHour;
constexpr unsigned IntervalVisitors[] = {1600, 1601};

std::int64_t now() { return CGameShare::getInstance().clock; }

const DataCharSpecial* specialOf(unsigned uid) {
  const DataChar* record = CCharMgr::getInstance().getData(uid);
  return record ? record->special.get() : nullptr;
}

bool comesBy(unsigned uid, std::string_view callType) {
  const DataCharSpecial* special = specialOf(uid);
  return special && special->callType == callType;
}

}  // namespace

void SpecialScheduler::Update(float /*seconds*/) {
  if (time_ >= now()) return;
  sendIn();
  Reset();
}

void SpecialScheduler::Reset() {
  // Adds a single day, however far the clock has gone ahead. Called on its own it moves a due time
  // on without sending anybody in.
  if (time_ < now()) time_ += SecondsPerDay;
}

void SpecialScheduler::sendIn() const {
  // Outside play mode nobody is created, yet the callers move their due time on all the same, so
  // that visit is dropped and not postponed.
  if (CGameMgr::getInstance().isMode(GameMode::Play)) CCharMgr::getInstance().Create(uid_);
}

SpecialSchedulerLeft::SpecialSchedulerLeft(unsigned uid, std::int64_t interval)
    : SpecialScheduler(uid, now() + interval), interval_(interval) {}

void SpecialSchedulerLeft::Update(float /*seconds*/) {
  // A timer for a uid outside the list may exist, but it stays silent.
  if (time_ >= now() || !contains(IntervalVisitors, uid_)) return;
  sendIn();
  // Counts from now and not from the old due time, so a late update shifts the later visits
  // instead of bunching them.
  time_ = now() + interval_;
}

void SpecialSchedulerTimeLine::MakeTimeLine() {
  // A time of 0 means that there is no appointment; Update and Reset both pass over such a timer.
  time_ = 0;
  std::int64_t left = CSpecialSystem::getInstance().getLeftTime(uid_);
  if (left == 0) return;
  // getLeftTime answers 0 when there is no special data, so the test above makes this dereference
  // valid.
  const DataCharSpecial& window = *specialOf(uid_);
  // Take a window from 36000 to 39600 and a time of day of 37000, which makes left 85400. A draw
  // of 2000 gives 87400, more than a day, so the visit comes in 1000 seconds, at 38000 today. A
  // draw of 500 gives 85900 and lands on 36500 tomorrow.
  left += randomBelow(window.timeline - window.time);
  // More than a day away means that today's window is open, and that moment of it still to come.
  time_ = now() + (left <= SecondsPerDay ? left : left - SecondsPerDay);
}

void SpecialSchedulerTimeLine::Update(float /*seconds*/) {
  if (time_ == 0 || time_ >= now()) return;
  sendIn();
  MakeTimeLine();
}

void SpecialSchedulerTimeLine::Reset() {
  if (time_ != 0) SpecialScheduler::Reset();
}

void SpecialSchedulerTimeLine::Save(Json::Value& list) const {
  Json::Value& entry = list.append(Json::objectValue);
  entry["uid"] = uid_;
  entry["time"] = Json::Int64{time_};
}

void CSpecialSystem::Initialize() {
  for (const DataChar* record : CCharMgr::getInstance().getDataList(CharType::RegularGuest)) {
    // An entry that is already there keeps its state, so a repeated call loses nothing.
    entries_.try_emplace(record->uid);
  }
}

void CSpecialSystem::Destroy() {
  leaving_.clear();
  schedulers_.clear();
  entries_.clear();
}

void CSpecialSystem::Update(float seconds) {
  for (const auto& scheduler : schedulers_) scheduler->Update(seconds);
  // The marks are bare addresses of timers that the list owns, so they are cleared as soon as
  // those timers are gone.
  std::erase_if(schedulers_, [this](const auto& each) { return leaving_.contains(each.get()); });
  leaving_.clear();
}

void CSpecialSystem::Reset() {
  for (const auto& scheduler : schedulers_) scheduler->Reset();
}

void CSpecialSystem::onNetLevelUP() {
  MakeScheduler();
  MakeTimeLine();
}

void CSpecialSystem::onNetGetDailyTolu() {
  for (const auto& scheduler : schedulers_) removeEvent(scheduler.get());
}

void CSpecialSystem::addScheduler(unsigned uid) {
  const DataCharSpecial* special = specialOf(uid);
  // One timer for each character at most, which lets login and level-up repeat the scheduling
  // without doubling the visits.
  if (!special || find(uid)) return;
  if (special->callType == "left") {
    // The meaning of the time field depends on the call type: an interval here, a time of day for
    // the two daily kinds, and the wait between calls in getLeftTime.
    schedulers_.push_back(std::make_unique<SpecialSchedulerLeft>(uid, special->time));
  } else if (special->callType == "timeline") {
    auto timeLine = std::make_unique<SpecialSchedulerTimeLine>(uid);
    timeLine->MakeTimeLine();
    schedulers_.push_back(std::move(timeLine));
  } else {
    schedulers_.push_back(std::make_unique<SpecialScheduler>(uid, now() + getLeftTime(uid)));
  }
}

void CSpecialSystem::removeEvent(const SpecialScheduler* scheduler) {
  if (scheduler) leaving_.insert(scheduler);
}

std::int64_t CSpecialSystem::getLeftTime(unsigned uid) const {
  const DataCharSpecial* special = specialOf(uid);
  if (!special || !entries_.contains(uid)) return 0;
  // With a wait of 3600 and a call 1000 seconds ago 2600 are left; after 5000 seconds the
  // difference is negative and becomes 0.
  if (isCallType(uid)) return std::max<std::int64_t>(special->time - (now() - entry(uid).time), 0);

  // The game clock is only good for differences, so the time of day is the device's.
  const auto secondOfDay = (engine::wallClock().seconds() + KoreaAheadOfUtc) % SecondsPerDay;
  // At 20:00 with a due time of 08:00 this is 28800 - 72000 + 86400 = 43200, twelve hours.
  return special->time - secondOfDay + (special->time < secondOfDay ? SecondsPerDay : 0);
}

void CSpecialSystem::requestList(unsigned uid, std::int64_t time, int count) {
  if (!entries_.contains(uid)) return;
  entries_[uid] = {.time = time, .count = count};
  requestBuy(uid);
}

void CSpecialSystem::requestBuy(unsigned uid) {
  if (!entries_.contains(uid)) return;
  entries_[uid].bought = true;
  // Characters that come on call get no timer; requestCall creates them directly.
  if (!isCallType(uid)) addScheduler(uid);
}

void CSpecialSystem::requestCall(unsigned uid, std::int64_t time) {
  if (!entries_.contains(uid)) return;
  entries_[uid].time = time;
  ++entries_[uid].count;
  CCharMgr::getInstance().Create(uid);
}

void CSpecialSystem::requestReset(unsigned uid, int count) {
  // The purchase survives, while the time of the last call falls back to 0.
  if (entries_.contains(uid)) entries_[uid] = {.bought = bought(uid), .count = count};
}

bool CSpecialSystem::isCallType(unsigned uid) const { return comesBy(uid, "call"); }

bool CSpecialSystem::isSameType(unsigned uid) const {
  const DataCharSpecial* special = specialOf(uid);
  return !special ||
         std::ranges::none_of(CCharMgr::getInstance().getCharacters(), [&](const auto& other) {
           return other->getType() == CharType::RegularGuest && isCallType(other->getUID()) &&
                  specialOf(other->getUID())->type == special->type &&
                  other->getAiName() != AiName::StoreOut;
         });
}

const SpecialScheduler* CSpecialSystem::find(unsigned uid) const {
  return findObject(schedulers_, &SpecialScheduler::uid, uid);
}

void CSpecialSystem::scheduleAll(std::string_view callType) {
  for (const auto& [uid, state] : entries_) {
    if (comesBy(uid, callType)) addScheduler(uid);
  }
}

}  // namespace pell
