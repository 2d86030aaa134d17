// Brings special characters into the store on timers: daily, at an interval, at a random moment of
// a daily window, or on the player's call. The game enrols none, so nobody is ever scheduled.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace Json {
class Value;
}

namespace pell {

// Once a day. Times are readings of the game clock.
class SpecialScheduler {
 public:
  SpecialScheduler(unsigned uid, std::int64_t time) : uid_(uid), time_(time) {}
  virtual ~SpecialScheduler() = default;

  virtual void Update(float seconds);
  virtual void Reset();
  virtual void Save(Json::Value&) const {}
  unsigned uid() const { return uid_; }

 protected:
  void sendIn() const;

  unsigned uid_;
  std::int64_t time_;
};

// At an interval; only two characters come that way.
class SpecialSchedulerLeft : public SpecialScheduler {
 public:
  SpecialSchedulerLeft(unsigned uid, std::int64_t interval);

  void Update(float seconds) override;
  void Reset() override {}

 private:
  std::int64_t interval_;
};

class SpecialSchedulerTimeLine : public SpecialScheduler {
 public:
  explicit SpecialSchedulerTimeLine(unsigned uid) : SpecialScheduler(uid, 0) {}

  void MakeTimeLine();
  void Update(float seconds) override;
  void Reset() override;
  void Save(Json::Value& list) const override;
};

class CSpecialSystem : public Singleton<CSpecialSystem> {
 public:
  void Initialize();
  void Destroy();
  void Update(float seconds);
  void Reset();

  void MakeScheduler() { scheduleAll("left"); }
  void MakeTimeLine() { scheduleAll("timeline"); }
  void MakeEvent() {}  // would withdraw the events, of which there are none
  void onLogin() { MakeTimeLine(); }
  void onNetLevelUP();
  void onNetGetDailyTolu();
  void addScheduler(unsigned uid);
  // Both take effect at the end of the next update.
  void removeScheduler(unsigned uid) { removeEvent(find(uid)); }
  void removeEvent(const SpecialScheduler* scheduler);

  // Seconds until the character may be called again, or until its time of day in Korea.
  std::int64_t getLeftTime(unsigned uid) const;
  void requestList(unsigned uid, std::int64_t time, int count);
  void requestBuy(unsigned uid);
  void requestCall(unsigned uid, std::int64_t time);
  void requestReset(unsigned uid, int count);

  int getCount(unsigned uid) const { return entry(uid).count; }
  bool bought(unsigned uid) const { return entry(uid).bought; }
  bool isCallType(unsigned uid) const;
  // False while a called character of the same kind is about and not yet on its way out.
  bool isSameType(unsigned uid) const;
  bool isWaitCall(unsigned /*uid*/) const { return false; }  // `call` queues nobody
  bool canCall(unsigned /*uid*/) const { return true; }

  void buy(unsigned /*uid*/) {}
  void call(unsigned /*uid*/) {}
  void Load() {}
  void Save() {}
  bool isSaleEvent(unsigned /*uid*/) const { return false; }
  bool isSaleAllTypeEvent() const { return false; }
  void resetSuperVisorTime() {}

 private:
  struct stChar {
    bool bought = false;
    std::int64_t time = 0;  // of the last call
    int count = 0;
  };

  stChar entry(unsigned uid) const { return entries_.contains(uid) ? entries_.at(uid) : stChar{}; }
  const SpecialScheduler* find(unsigned uid) const;
  void scheduleAll(std::string_view callType);

  std::map<unsigned, stChar> entries_;
  std::vector<std::unique_ptr<SpecialScheduler>> schedulers_;
  std::set<const SpecialScheduler*> leaving_;
};

}  // namespace pell
