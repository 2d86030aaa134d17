/*
 * Starts the platform services, keeps the server's texts in the preferences and decides when to
 * ask for a review. Init comes first, because the configuration request and toolAppraise use the
 * settings that it reads. The reply's texts are stored under a prefix, where remoteInteger finds
 * them; until a reply comes, earlier texts or the fallbacks hold. rrrData weighs these against the
 * counters that rrrDataSpace and rrrDataShow raise. Events, shares and reviews go out through
 * JavaBridge, and the outcomes of the last two return to the kept handlers.
 */
#include "platform/ZQMgr.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/util/Numbers.h"
#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "engine/system/Preferences.h"
#include "platform/JavaBridge.h"

using namespace engine;

namespace pell {
namespace {

constexpr const char* GameId = "1000";
constexpr const char* AttributionAppName = "pellStore";
constexpr int ReplyOk = 100;

// Keeps the server's names apart from the counters' keys below: its "rrr" is stored as
// "ZQ_Date_rrr".
constexpr const char* RemotePrefix = "ZQ_Date_";
constexpr const char* DayKey = "ZQdata_Day";
constexpr const char* PromptsTodayKey = "ZQdata_RRRDayCount";
constexpr const char* ThemeStartsKey = "ZQdata_RRRSpace";
constexpr const char* ReviewedKey = "ZQdata_RRREnd";

JavaBridge& java() { return JavaBridge::getInstance(); }

void countOneMore(const char* key) {
  // The cap comes before the addition, so that a counter at INT_MAX stays there and does not
  // overflow.
  preferences().setInteger(key, std::min(preferences().integer(key), INT_MAX - 1) + 1);
}

std::string textOf(const rapidjson::Value& value) {
  // The length goes along so that a text with a zero character inside is not cut short.
  return {value.GetString(), value.GetStringLength()};
}

}  // namespace

void ZQMgr::Init() {
  settings_ = AppSettings::read();
  java().CallStaticJavaFuncSS("ZQ_initUmeng", settings_.analyticsKey, settings_.channel);
  java().CallStaticJavaFuncB("ZQ_setUmengLog", true);
  java().CallStaticJavaFuncSS("ZQ_init73q", GameId, settings_.platformKey);
  java().CallStaticJavaFuncSSS("ZQ_initTT", "", settings_.channel, AttributionAppName);
  requestConfiguration();
  resetDailyCounters();
}

void ZQMgr::requestConfiguration() {
  std::string server = settings_.configServer;
  if (server.empty()) return;
  // A server without a scheme gets plain http. One closing slash is dropped, because the path
  // added below begins with its own.
  if (server.find("://") == std::string::npos) server = "http://" + server;
  if (server.ends_with('/')) server.pop_back();
  http().get(fmt::format("{}/capi/config?gameid={}&type=a", server, GameId),
             [](const HttpResponse& response) { getInstance().httpResponseCallBack(response); });
}

void ZQMgr::resetDailyCounters() {
  const int today = wallClock().localTime().tm_yday;
  // Tests for another day, not a later one, because the day of the year falls back to 0 at New
  // Year.
  if (today == preferences().integer(DayKey)) return;
  preferences().setInteger(DayKey, today);
  preferences().setInteger(PromptsTodayKey, 0);
  preferences().setInteger(ThemeStartsKey, 0);
}

void ZQMgr::httpResponseCallBack(const HttpResponse& response) {
  if (!response.succeeded) return;
  // The iterative parser keeps endless nesting off the call stack.
  constexpr unsigned Flags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
  rapidjson::Document reply;
  reply.Parse<Flags>(response.body.c_str());
  if (reply.HasParseError() || !reply.IsObject()) return;

  const auto status = reply.FindMember("errno");
  const auto info = reply.FindMember("info");
  if (status == reply.MemberEnd() || info == reply.MemberEnd()) return;
  // The type is checked first, since GetDouble may only be used on a number. Both 100 and 100.0
  // pass.
  if (!status->value.IsNumber() || status->value.GetDouble() != ReplyOk) return;
  if (!info->value.IsObject()) return;
  for (const auto& member : info->value.GetObject()) {
    // Members that are not texts are skipped, so a number has to be sent as a text, such as "2".
    if (member.value.IsString()) {
      preferences().setText(RemotePrefix + textOf(member.name), textOf(member.value));
    }
  }
}

std::string ZQMgr::onGetJsonInfo(const std::string& key, const std::string& fallback) const {
  return preferences().text(RemotePrefix + key, fallback);
}

int ZQMgr::remoteInteger(const std::string& key, const std::string& fallback) const {
  // Reads up to the first character that is no digit: "12x" gives 12. A stored text without a
  // number gives 0, as the fallback is for a missing key.
  const long long value = std::strtoll(onGetJsonInfo(key, fallback).c_str(), nullptr, 10);
  return saturate(static_cast<double>(value));
}

void ZQMgr::send73qEvent(const std::string& name, const std::string& parameters) {
  java().CallStaticJavaFuncSS("ZQ_send73qEvent", name, parameters);
}

void ZQMgr::ttRegister(const std::string& method) {
  java().CallStaticJavaFuncS("ZQ_TTeventRegister", method);
}

void ZQMgr::ttPurchase(const std::string& priceType, const std::string& name,
                       const std::string& idText, int id, std::int64_t price) {
  java().CallStaticJavaFuncSSSNL("ZQ_TTeventPurchase", priceType, name, idText, id, price);
}

void ZQMgr::ttUpdateLevel(int level) { java().CallStaticJavaFuncN("ZQ_TTeventUpdateLevel", level); }

void ZQMgr::ttEvent(const std::string& text1, const std::string& text2, const std::string& text3) {
  java().CallStaticJavaFuncSSS("ZQ_TTevent", text1, text2, text3);
}

void ZQMgr::toolShare(Handler handler, const std::string& text) {
  // Kept before the call, so that an outcome reported during it finds this handler. The next share
  // replaces it.
  shareHandler_ = std::move(handler);
  java().CallStaticJavaFuncS("ZQ_toolShare", text);
}

void ZQMgr::onShareCompleted(bool ok) {
  // A copy is called, because the handler may start another share and so replace the kept one
  // while it runs.
  if (const auto handler = shareHandler_) handler(ok);
}

void ZQMgr::toolAppraise(Handler handler) {
  appraiseHandler_ = std::move(handler);
  // These two channels have a store in the settings; on another one Java is not asked.
  if (settings_.channel != "TapTap" && settings_.channel != "HaoYou") return;
  const auto& store = settings_.channel == "TapTap" ? settings_.tapTap : settings_.haoYou;
  java().CallStaticJavaFuncSS("ZQ_toolAppraise", store.packageId, store.reviewPage);
}

void ZQMgr::onAppraiseCompleted(bool ok) {
  if (const auto handler = appraiseHandler_) handler(ok);
}

// Answers the server's "rrr" value, or 0 as soon as one condition fails. With a spacing of 3,
// theme start counts of 0, 3 and 6 pass while 1 and 2 do not. With the default limit of 2, a
// second prompt in a day makes the answer 0 until resetDailyCounters clears the count.
int ZQMgr::rrrData() const {
  if (settings_.channel == "MiguMigu" || preferences().integer(ReviewedKey) == 1) return 0;
  if (preferences().integer(ThemeStartsKey) % reviewSpacing() != 0) return 0;
  if (preferences().integer(PromptsTodayKey) >= remoteInteger("rrr_count", "2")) return 0;
  return remoteInteger("rrr", "0");
}

// At least 1, because rrrData takes a remainder by it, and a 0 from the server would divide by
// zero.
int ZQMgr::reviewSpacing() const { return std::max(1, remoteInteger("rrr_space", "1")); }

void ZQMgr::rrrDataSpace() { countOneMore(ThemeStartsKey); }

void ZQMgr::rrrDataShow() { countOneMore(PromptsTodayKey); }

// The daily reset leaves this mark alone, so rrrData goes on answering 0 on later days.
void ZQMgr::rrrDataSuccess() { preferences().setInteger(ReviewedKey, 1); }

}  // namespace pell
