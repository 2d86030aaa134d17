// The game's face of the platform's ad SDK. A rewarded video's outcome goes to whoever asked last.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace pell {

class AdMgr : public Singleton<AdMgr> {
 public:
  using VideoHandler = std::function<void(bool watched, int code)>;

  void initAd();

  bool isVideoAvalible(const std::string& placement = "");
  // The handler stays until the next video replaces it.
  void showVideo(VideoHandler handler, const std::string& placement = "");
  void OnVideoCompleted();
  void OnVideoSkipped();

  void showBanner(const std::string& placement);
  void hideBanner(const std::string& placement);
  void showInterstitial(const std::string& placement);
  bool isInterstitialAvalible(const std::string& placement);

  // Notes the day of the first start and of this one.
  void initSplashDate();
  // Whether enough days lie between them for a splash ad.
  bool getSplashData() const;

 private:
  void reportVideo(bool watched);

  VideoHandler videoHandler_;
};

}  // namespace pell
