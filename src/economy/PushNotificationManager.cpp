/*
 * Schedules a local notification for the time the safe box should be full, working from the
 * wallet's current count.
 */
#include "economy/PushNotificationManager.h"

#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "platform/JavaBridge.h"

namespace pell {

namespace Text {
constexpr TextId SafeIsFull{7110};
}

static void notifyAfter(int seconds, const std::string& text) {
  JavaBridge::getInstance().CallStaticJavaFuncSNN("SetLocalPush", text, 0, seconds);
}

void PushNotificationManager::SetLocalPushNoti() {
  // Two charges missing at 600 seconds each give 1200. A double keeps the product from
  // overflowing, and a full safe schedules nothing.
  const double missing = wallet().safeBoxCapacity() - wallet().safeBoxCount;
  const int delay = saturate(wallet().safeBoxChargeTime * missing);
  if (missing > 0 && delay > 0) notifyAfter(delay, localized(Text::SafeIsFull));
}

void PushNotificationManager::TestLocalPushNoti() { notifyAfter(5, "test"); }

}  // namespace pell
