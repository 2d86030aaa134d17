/*
 * Offers login, achievements and leaderboard through calls to the platform. Each showing asks
 * whether the player is logged in, and the answer comes back to OnIsLogin, which keeps it for the
 * buttons.
 */
#include "popups/system/PlayServicePopupUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "platform/JavaBridge.h"
#include "screens/Captions.h"

namespace pell {

namespace Text {
constexpr TextId PlatformAchievements{25};
constexpr TextId LogOut{300};
constexpr TextId LogIn{301};
constexpr TextId Leaderboard{306};
}  // namespace Text

namespace {
void askPlatform(const char* method) { JavaBridge::getInstance().CallStaticJavaFuncN(method, 0); }
}  // namespace

void PlayServicePopupUI::InitUI() {
  loadDialog("GUI/MainUI/main_login.csb");
  // The flag is read at the tap, not here, so the button follows the latest answer.
  onTap("Button_log", [this] { askPlatform(loggedIn_ ? "LogoutGoogle" : "LoginGoogle"); });
  onTap("Button_archive", [this] { showIfLoggedIn("ShowAchievements"); });
  onTap("Button_leader", [this] { showIfLoggedIn("ShowLeaderboard"); });
}

void PlayServicePopupUI::onShow() {
  // A caption for the wait; set before asking, so that it can't overwrite an answer that comes at
  // once.
  setText("google_txt", "Google");
  // Registered before the question goes out, so that a quick answer finds its handler.
  wallet().SetIsLoginCallBack(whileAlive([this](bool loggedIn) { OnIsLogin(loggedIn); }));
  askPlatform("IsLogin");
  setText("ver_txt", "Ver " + wallet().version);
  setTexts({{"tap_name", Text::PlayGames},
            {"leader_txt", Text::Leaderboard},
            {"archive_txt", Text::PlatformAchievements}});
}

void PlayServicePopupUI::OnIsLogin(bool loggedIn) {
  loggedIn_ = loggedIn;
  setText("google_txt", loggedIn ? Text::LogOut : Text::LogIn);
}

void PlayServicePopupUI::showIfLoggedIn(const char* method) const {
  if (loggedIn_) askPlatform(method);
}

}  // namespace pell
