/*
 * Passes ad requests to the Java activity by method name and hands a video's outcome to the
 * handler that showVideo kept. Apart from that it stores two day numbers in the preferences, which
 * getSplashData compares. initSplashDate has to run at a start before that answer counts the
 * present day.
 */
#include "platform/AdMgr.h"

#include <cstdint>

#include "core/util/Calendar.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "platform/AppSettings.h"
#include "platform/JavaBridge.h"

using namespace engine;

namespace pell {
namespace {

constexpr const char* FirstDayKey = "ZQ_Data_First_Day";
constexpr const char* LatestDayKey = "ZQ_Data_Ios_Day";
// Begins with the prefix under which ZQMgr stores the server's texts.
constexpr const char* SplashDaysKey = "ZQ_Date_splash_day";

JavaBridge& java() { return JavaBridge::getInstance(); }

// A running count of whole days, with the fraction dropped, so that two of them can be subtracted
// across a new year.
int daysSince2020() {
  return static_cast<int>((wallClock().seconds() - changeAbsTime(2020, 1, 1)) / SecondsPerDay);
}

}  // namespace

void AdMgr::initAd() {
  const auto settings = AppSettings::read();
  java().CallStaticJavaFuncSS("ZQ_initAd", settings.adKey, settings.channel);
}

bool AdMgr::isVideoAvalible(const std::string& placement) {
  return java().CallStaticBoolJavaFuncS("ZQ_isVideoAvalible", placement);
}

void AdMgr::showVideo(VideoHandler handler, const std::string& placement) {
  // Kept before the call, so that an outcome reported during it already finds the new handler.
  videoHandler_ = std::move(handler);
  java().CallStaticJavaFuncS("ZQ_showVideo", placement);
}

void AdMgr::OnVideoCompleted() { reportVideo(true); }

void AdMgr::OnVideoSkipped() { reportVideo(false); }

void AdMgr::reportVideo(bool watched) {
  // A copy, because the handler may ask for the next video.
  if (const auto handler = videoHandler_) handler(watched, watched ? 1 : 0);
}

void AdMgr::showBanner(const std::string& placement) {
  java().CallStaticJavaFuncS("ZQ_showBanner", placement);
}

void AdMgr::hideBanner(const std::string& placement) {
  java().CallStaticJavaFuncS("ZQ_hideBanner", placement);
}

void AdMgr::showInterstitial(const std::string& placement) {
  java().CallStaticJavaFuncS("ZQ_showInterstitial", placement);
}

bool AdMgr::isInterstitialAvalible(const std::string& placement) {
  return java().CallStaticBoolJavaFuncS("ZQ_isInterstitialAvalible", placement);
}

void AdMgr::initSplashDate() {
  const int today = daysSince2020();
  // 0 counts as not yet noted; any other stored day is left alone.
  if (preferences().integer(FirstDayKey) == 0) preferences().setInteger(FirstDayKey, today);
  preferences().setInteger(LatestDayKey, today);
}

bool AdMgr::getSplashData() const {
  const std::int64_t latestDay = preferences().integer(LatestDayKey);
  // With the default wait of 1, a first start on day 2000 gives false that day (0 >= 1) and true
  // after a start on day 2001.
  return latestDay - preferences().integer(FirstDayKey) >= preferences().integer(SplashDaysKey, 1);
}

}  // namespace pell
