#include "platform/PlatformFixture.h"

using namespace pell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Desktop : public PlatformFixture {
 protected:
  Desktop() {
    const auto note = [this](const std::string& what, bool ok) {
      answers.push_back(what + (ok ? " ok" : " no"));
    };
    // The listeners copy note, and with it the pointer to this fixture, because note itself ends
    // with the constructor.
    bridge.setListeners({.googleLogin = [=](bool ok) { note("login", ok); },
                         .isLogin = [=](bool ok) { note("logged in", ok); },
                         .purchaseComplete = [=](bool ok, const auto& id) { note(id, ok); }});
  }

  JavaBridge& bridge = JavaBridge::getInstance();
  std::vector<std::string> answers;
};

TEST_F(Desktop, APurchaseIsAnsweredOnALaterFrame) {
  bridge.CallStaticJavaFuncSS("PurchaseProduct", "cash_1", "payload");
  // The manner counts when the purchase is made: cash_1 still succeeds although the manner is
  // Silent by the time answers arrive.
  activity->setManner(DesktopActivity::Manner::Refuse);
  bridge.CallStaticJavaFuncSS("PurchaseProduct", "cash_2", "payload");
  activity->setManner(DesktopActivity::Manner::Silent);
  bridge.CallStaticJavaFuncSS("PurchaseProduct", "cash_3", "payload");
  EXPECT_THAT(answers, IsEmpty());
  runtime.run(1);
  EXPECT_THAT(answers, ElementsAre("cash_1 ok", "cash_2 no"));
}

TEST_F(Desktop, RemembersWhetherThePlayerIsLoggedIn) {
  // The step after each call lets its answers in before the next one. The login gives two answers,
  // the logout one, and each question one, which makes six.
  for (const char* method : {"IsLogin", "LoginGoogle", "IsLogin", "LogoutGoogle", "IsLogin"}) {
    bridge.CallStaticJavaFuncN(method, 0);
    runtime.step();
  }
  // Logging in or out reports the new state unasked, for a popup that is open.
  EXPECT_THAT(answers, ElementsAre("logged in no", "login ok", "logged in ok", "logged in ok",
                                   "logged in no", "logged in no"));
}

}  // namespace
