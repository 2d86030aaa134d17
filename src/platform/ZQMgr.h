// The link to the publisher: its SDKs and events, its remote configuration, and the decision when
// to ask the player for a store review.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/AppSettings.h"

namespace engine {
struct HttpResponse;
}

namespace pell {

class ZQMgr : public Singleton<ZQMgr> {
 public:
  using Handler = std::function<void(bool ok)>;

  void Init();

  void httpResponseCallBack(const engine::HttpResponse& response);
  // A value of the latest remote configuration, which may be from an earlier run.
  std::string onGetJsonInfo(const std::string& key, const std::string& fallback) const;
  // Whether the publisher has switched on the testers' hidden grants.
  bool isDebug() const { return remoteInteger("debug", "0") == 1; }

  void send73qEvent(const std::string& name, const std::string& parameters);
  void ttRegister(const std::string& method);
  void ttPurchase(const std::string& priceType, const std::string& name, const std::string& idText,
                  int id, std::int64_t price);
  void ttUpdateLevel(int level);
  void ttEvent(const std::string& text1, const std::string& text2, const std::string& text3);

  void toolShare(Handler handler, const std::string& text);
  void onShareCompleted(bool ok);
  // Opens the game's review page in the store of its channel.
  void toolAppraise(Handler handler);
  void onAppraiseCompleted(bool ok);

  // The kind of review prompt that is due now: 1 or 2, or 0 for none.
  int rrrData() const;
  // Every how many theme starts a prompt is due; at least 1.
  int reviewSpacing() const;
  void rrrDataSpace();    // a theme has started
  void rrrDataShow();     // a prompt was shown
  void rrrDataSuccess();  // the player went to the store: never ask again

 private:
  void requestConfiguration();
  void resetDailyCounters();
  int remoteInteger(const std::string& key, const std::string& fallback) const;

  AppSettings settings_;
  Handler shareHandler_;
  Handler appraiseHandler_;
};

}  // namespace pell
