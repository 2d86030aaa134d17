// Asks the device for a notification at the moment the safe box will be full.
#pragma once

#include "core/Singleton.h"

namespace pell {

class PushNotificationManager : public Singleton<PushNotificationManager> {
 public:
  void SetLocalPushNoti();
  void StopLocalPushNoti() {}
  void TestLocalPushNoti();
};

}  // namespace pell
