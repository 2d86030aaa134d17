// The wallet manager's frame, and its own three timers: the safe box, the timed quest, auto
// display.
#include <algorithm>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "core/util/Strings.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/PushNotificationManager.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/saves/StoredTime.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {

namespace Text {
constexpr TextId AutoDisplayStarted{11001};
}

// Pause writes both keys and catchUpSafeBox reads them, so renaming one loses the stored progress.
constexpr std::string_view SafeTimeKey = "safeBoxTime";
constexpr std::string_view SafeSecondsLeftKey = "safeBoxRemainTime";

// The return comes before hold, so each hold meets its release. A ticker is advanced only while
// its own timer runs, because the conditions short-circuit.
void MyStorePlayMainMgr::Update(float dt) {
  if (!isStarted) return;
  saves_.hold();
  PellStoreMgr::getInstance().UpdateStoreMargin(dt);
  PellProductMgr::getInstance().Update(dt);
  PellEmployeeMgr::getInstance().Update(dt);
  GuestMgr::getInstance().Update(dt);
  PellDecoMgr::getInstance().Update(dt);
  if (safeBoxTicker_.reaches(dt)) tickSafeBox();
  if (stageQuestRunning && stageQuestTicker_.reaches(dt)) tickStageQuest();
  if (autoDisplayLeft > 0 && autoDisplayTicker_.reaches(dt)) tickAutoDisplay();
  saves_.release();
}

// A full safe returns before the countdown, so safeBoxLeft stands still until a charge is taken.
// From 3 seconds left, the third tick adds the charge.
void MyStorePlayMainMgr::tickSafeBox() {
  if (safeBoxCount >= safeBoxCapacity() || --safeBoxLeft >= 1) return;
  safeBoxLeft = std::max(safeBoxChargeTime, 0);
  ++safeBoxCount;
  screen().UpdateSafe();
}

void MyStorePlayMainMgr::catchUpSafeBox(bool countSecondsLeft) {
  const int period = std::max(safeBoxChargeTime, 0);
  // With nothing stored a whole period is left. The clamp keeps a stored value within the current
  // charge time.
  safeBoxLeft = std::clamp(engine::preferences().integer(SafeSecondsLeftKey, period), 0, period);
  const std::int64_t elapsed = secondsSince(SafeTimeKey, 0);
  if (elapsed == 0) return;

  // A period of 0 fills the safe and must not reach the divisions below.
  std::int64_t gained = safeBoxCapacity();  // when a charge takes no time
  if (period > 0) {
    gained = (countSecondsLeft ? elapsed + safeBoxLeft : elapsed) / period;
    safeBoxLeft -= static_cast<int>(elapsed % period);
    // The remainder ran past the pending charge, which earns one more. With countSecondsLeft
    // false, a period of 600, 200 left and 1500 elapsed: 2 gained, 200 - 300 = -100, so 500 left
    // and 3 gained.
    if (safeBoxLeft < 0) {
      safeBoxLeft += period;
      ++gained;
    }
  }
  // The sum stays in 64 bits until it is capped, so a long absence can't overflow the int.
  safeBoxCount = static_cast<int>(std::min<std::int64_t>(safeBoxCount + gained, safeBoxCapacity()));
  if (safeBoxCount == safeBoxCapacity()) safeBoxLeft = period;
  // Moves the stored time on, so the same seconds aren't credited twice.
  storeNow(SafeTimeKey);
}

void MyStorePlayMainMgr::Pause() {
  storeNow(SafeTimeKey);
  engine::preferences().setInteger(SafeSecondsLeftKey, safeBoxLeft);
  if (isStarted) PushNotificationManager::getInstance().SetLocalPushNoti();
}

// The pending notification is cancelled even before the game has started. The time is stored again
// at the end because catchUpSafeBox returns without storing it when no second has passed.
void MyStorePlayMainMgr::Resume() {
  PushNotificationManager::getInstance().StopLocalPushNoti();
  if (!isStarted) return;
  catchUpSafeBox(true);
  screen().UpdateSafe();
  storeNow(SafeTimeKey);
}

// A null quest changes nothing. Otherwise the new quest and its callback replace the previous
// ones, and the ticker restarts so that no part of an earlier second counts.
void MyStorePlayMainMgr::StartStageQuest(DecoQuestData* quest, Callback onFail) {
  if (!quest) return;
  on_.questFailed = std::move(onFail);
  stageQuestRunning = true;
  stageQuestTicker_.reset();
  stageQuestGold = 0;
  stageQuestLeft = std::max(quest->info->timeLimit, 0);
  stageQuest = quest;
  screen().StartStageQuest(quest);
}

// The second that shows 0 still counts, so a quest of T seconds is judged T + 1 times.
void MyStorePlayMainMgr::tickStageQuest() {
  const auto stop = [this] {
    stageQuestLeft = 0;
    stageQuestRunning = false;
  };
  // Judged before the countdown moves, and used for both the banner and the final report.
  const bool reached = stageQuest->info->goalGold <= stageQuestGold;
  if (--stageQuestLeft >= 0) {
    screen().UpdateStageQuestInfo();
    if (!reached) return;
    clearStageQuest();
    stop();
  } else {
    // Stopping first puts the -1 back to 0 before the callback or the screen can read it.
    stop();
    reached ? clearStageQuest() : failStageQuest();
  }
  screen().FinishStageQuest(reached);
}

// The flag is set first, because the buff, the list and the save that follow all work from the
// quest's state.
void MyStorePlayMainMgr::clearStageQuest() {
  stageQuest->cleared = true;
  PellDecoMgr::getInstance().MakeDecoBuffValue();
  SendDecosComplete(stageQuest->UID);
  screen().UpdateDecoList();
  screen().showQuestResult(stageQuest, true);
  SaveDecos();
}

void MyStorePlayMainMgr::failStageQuest() {
  if (on_.questFailed) on_.questFailed();
  screen().showQuestResult(stageQuest, false);
}

// The length comes from the reward row of the current level, not from the wallet's own
// autoDisplayTime. Starting again replaces the seconds left instead of adding to them.
void MyStorePlayMainMgr::StartAutoDisplay() {
  const auto* boost = RewardMgr::getInstance().GetADRewardLevelUpInfo(autoDisplayADLevel);
  if (!boost) return;
  autoDisplayTicker_.reset();
  autoDisplayLeft = boost->autoDisplayTime;
  screen().StartAutoDisplay();
  screen().showMessage(
      fillPlaceholders(localized(Text::AutoDisplayStarted), {boost->autoDisplayTime}));
}

// The tick that reaches 0 reports the finish, once, since Update stops calling at 0. 30 seconds
// give 29 updates and one finish.
void MyStorePlayMainMgr::tickAutoDisplay() {
  if (--autoDisplayLeft > 0) {
    screen().UpdateAutoDisplayInfo();
  } else {
    screen().FinishAutoDisplay();
  }
}

}  // namespace pell
