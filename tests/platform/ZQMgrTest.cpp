/*
 * Drives the publisher singleton from both ends: settings and server replies go in; SDK calls,
 * stored strings and review prompts come out. Init reads the settings file, so start writes it
 * first, and a server address in it leads to a request. Replies come from a loopback server or are
 * passed straight to httpResponseCallBack. Accepted strings land in the preferences under a
 * ZQ_Date_ prefix, from where the prompt logic and later starts can read them.
 */
#include "platform/ZQMgr.h"

#include "core/util/Calendar.h"
#include "engine/system/Http.h"
#include "engine/system/Preferences.h"
#include "platform/PlatformFixture.h"
#include "support/LoopbackServer.h"

using namespace pell;
using support::LoopbackServer;
using testing::ElementsAre;

namespace {

class Publisher : public PlatformFixture {
 protected:
  static ZQMgr& publisher() { return ZQMgr::getInstance(); }

  void start(const std::string& settings) {
    runtime.home().put("settings.json", settings);
    publisher().Init();
  }
  // Takes the inside of the info object without its braces. It is wrapped in a successful reply,
  // errno 100, so no server is needed.
  static void configure(const std::string& info) {
    publisher().httpResponseCallBack({true, R"({"errno": 100, "info": {)" + info + "}}"});
  }
  // The prompts of the next theme starts.
  static std::vector<int> prompts(int themeStarts) {
    std::vector<int> kinds;
    while (std::ssize(kinds) < themeStarts) {
      // The order is that of a theme start: count the theme, ask for the kind of prompt, and
      // report it as shown only if the kind isn't 0.
      publisher().rrrDataSpace();
      kinds.push_back(publisher().rrrData());
      if (kinds.back() != 0) publisher().rrrDataShow();
    }
    return kinds;
  }
};

TEST_F(Publisher, HandsTheKeysOfTheSettingsToTheirSdks) {
  // A configServer that is a number must not keep the two keys from their SDKs.
  start(R"({"analyticsKey": "abc", "platformKey": "123", "configServer": 7})");
  EXPECT_EQ(argumentsOf("ZQ_initUmeng"), (Arguments{"abc", "TapTap"}));
  EXPECT_EQ(argumentsOf("ZQ_init73q"), (Arguments{"1000", "123"}));
}

TEST_F(Publisher, StoresTheServersStringsForLaterStarts) {
  LoopbackServer server(
      LoopbackServer::reply(R"({"errno": 100, "info": {"rrr": "1", "rrr_count": 9}})"));
  start(R"({"configServer": ")" + server.host() + R"("})");
  EXPECT_EQ(server.requestLine(), "GET /capi/config?gameid=1000&type=a HTTP/1.1");
  while (engine::preferences().text("ZQ_Date_rrr").empty()) runtime.step();

  restart(SecondsPerDay);
  EXPECT_EQ(publisher().onGetJsonInfo("rrr", "0"), "1");
  // The reply held the count as the number 9, not as a string, so it wasn't stored and the
  // caller's default comes back.
  EXPECT_EQ(publisher().onGetJsonInfo("rrr_count", "2"), "2");
}

TEST_F(Publisher, NeitherStartNorExitWaitsForAServerThatHangs) {
  LoopbackServer server(std::nullopt);
  // This address has a scheme and a closing slash, the one in the test above had neither; both
  // must give the same request line.
  start(R"({"configServer": "http://)" + server.host() + R"(/"})");
  EXPECT_EQ(server.requestLine(), "GET /capi/config?gameid=1000&type=a HTTP/1.1");
  runtime.run(1);
  restart(0);
  EXPECT_TRUE(server.clientHungUpFirst());
}

TEST_F(Publisher, ABadReplyLeavesTheConfigurationAsItWas) {
  configure(R"("rrr": "1")");
  // The value differs from the stored "1", so a reply accepted by mistake shows at once.
  const std::string info = R"("info": {"rrr": "2"})";
  for (const std::string& body : std::vector<std::string>{
           "", "<html>", "[100]", "100", "{" + info + "}", R"({"errno": 101, )" + info + "}",
           R"({"errno": "100", )" + info + "}", R"({"errno": 100, )" + info, R"({"errno": 100})",
           R"({"errno": 100, "info": ["rrr", "2"]})", R"({"errno": 100, "info": {"rrr": 2}})",
           "{\"errno\": 100, \"info\": {\"rrr\": \"\xff\"}}", std::string(250'000, '[')}) {
    publisher().httpResponseCallBack({true, body});
    EXPECT_EQ(publisher().onGetJsonInfo("rrr", ""), "1") << body.substr(0, 60);
  }
  // Here the body is well formed and only the transport flag reports a failure.
  publisher().httpResponseCallBack({false, R"({"errno": 100, )" + info + "}"});
  EXPECT_EQ(publisher().onGetJsonInfo("rrr", ""), "1");
}

TEST_F(Publisher, AsksForAReviewEveryFewThemesUpToADailyLimitUntilOneIsGiven) {
  start("{}");
  configure(R"("rrr": "2", "rrr_space": "3")");
  // With a spacing of 3, the third and sixth starts prompt. The ninth would be next, but two
  // prompts use up the day.
  EXPECT_THAT(prompts(9), ElementsAre(0, 0, 2, 0, 0, 2, 0, 0, 0));

  restart(0);
  publisher().Init();
  EXPECT_THAT(prompts(4), ElementsAre(0, 0, 0, 0)) << "still the same day";

  restart(SecondsPerDay);
  publisher().Init();
  EXPECT_THAT(prompts(3), ElementsAre(0, 0, 2));
  publisher().rrrDataSuccess();
  EXPECT_THAT(prompts(3), ElementsAre(0, 0, 0));
}

TEST_F(Publisher, ASpacingBelowOneCountsAsOne) {
  // Zero, a negative number, a word and a number too large for 64 bits. The high rrr_count keeps
  // the daily limit out of the way.
  for (const std::string spacing : {"0", "-1", "often", "-99999999999999999999"}) {
    configure(R"("rrr": "1", "rrr_count": "99", "rrr_space": ")" + spacing + '"');
    EXPECT_THAT(prompts(2), ElementsAre(1, 1)) << spacing;
  }
}

TEST_F(Publisher, TheChannelDecidesWhereAReviewGoes) {
  const std::string stores = R"("stores": {"TapTap": {"packageId": "t", "reviewPage": "t/page"},
                                           "HaoYou": {"packageId": "h", "reviewPage": "h/page"}})";
  std::vector<bool> answers;
  // The stores have no entry for MiguMigu, so the third round must produce neither a call nor an
  // answer.
  for (const std::string channel : {"TapTap", "HaoYou", "MiguMigu"}) {
    start(R"({"channel": ")" + channel + R"(", )" + stores + "}");
    publisher().toolAppraise([&](bool ok) { answers.push_back(ok); });
    runtime.step();
  }
  const auto calls = activity->callsOf("ZQ_toolAppraise");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].arguments, (Arguments{"t", "t/page"}));
  EXPECT_EQ(calls[1].arguments, (Arguments{"h", "h/page"}));
  EXPECT_THAT(answers, ElementsAre(true, true));

  configure(R"("rrr": "1")");
  EXPECT_THAT(prompts(1), ElementsAre(0)) << "MiguMigu never asks";
}

}  // namespace
