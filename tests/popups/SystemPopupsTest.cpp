/*
 * Checks the popups around the game itself: intro, quit question, options, the table of popups and
 * the login to Play Games. The tests tap as a player would and read the result from the screen,
 * the preferences, the audio or the director.
 */
#include <gtest/gtest.h>

#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "engine/base/Misses.h"
#include "engine/scene/Director.h"
#include "engine/system/Audio.h"
#include "engine/system/Preferences.h"
#include "support/TestGame.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using engine::preferences;
using support::TestGame;

TEST(Intro, EndsOnceWhetherWatchedOrSkipped) {
  for (const bool skipped : {false, true}) {
    TestGame game;
    EXPECT_EQ(preferences().integer("Guide1Clear"), 0);
    skipped ? game.tap("Button_out") : game.wait(6);
    EXPECT_FALSE(game.sees("Button_out"));
    EXPECT_EQ(preferences().integer("Guide1Clear"), 1);

    // Clears the flag that the intro's end has set. If the end ran a second time, after a skip for
    // instance, the flag would be 1 again.
    preferences().setInteger("Guide1Clear", 0);
    game.wait(7);
    EXPECT_EQ(preferences().integer("Guide1Clear"), 0) << "the handler ran again";
  }
}

TEST(BackKey, AsksBeforeQuitting) {
  TestGame game;
  beginPlaying(game);
  game.back();
  // The first press asks, the second takes the question away, so a third is needed to ask again.
  game.back();
  EXPECT_FALSE(game.sees("Button_yes"));
  game.back();
  game.tap("Button_no");
  EXPECT_FALSE(engine::director().quitting());
  game.back();
  game.tap("Button_yes");
  EXPECT_TRUE(engine::director().quitting());
}

TEST(Options, TheLanguageAndTheSwitchesAreKept) {
  TestGame game;
  resumeCareer(game, {});
  const double gold = wallet().gold;
  game.tap("Bottom_button2");
  // Noted before the language changes, to show that a panel already open is translated too.
  const std::string panelTitle = game.text("name_sale");
  game.tap("Button_my");
  game.wait(0.3);
  game.tap("Button_setting");
  game.tap("Button_bgm_off");
  EXPECT_EQ(engine::audio().music(), "");
  game.tap("Button1");
  game.tap("Button5");
  EXPECT_EQ(game.text("txt_language"), "言語");
  EXPECT_EQ(game.text("achieve_txt"), "実績");
  EXPECT_NE(game.text("name_sale"), panelTitle) << "the open panel follows";
  EXPECT_EQ(wallet().gold, gold) << "Japanese is not a cheat";

  game.reopen();
  EXPECT_EQ(game.text("achieve_txt"), "実績");
  EXPECT_EQ(engine::audio().music(), "");

  beginPlaying(game);
  // With the debug preference set, the button that chose Japanese above also grants 1e12 gold.
  preferences().setText("ZQ_Date_debug", "1");
  showPopup(Popup::LocalChange);
  game.tap("Button5");
  EXPECT_EQ(wallet().gold, gold + 1e12);
}

TEST(PopupTable, EveryPopupIsBuiltWithNothingMissing) {
  TestGame game;
  resumeCareer(game, {.theme = 5});
  // Runs over the ids up to PopupCount, so a popup added to the enum before it is covered without
  // a change here.
  for (int id = 0; id < PopupCount; ++id) {
    EXPECT_TRUE(PopupUIMgr::getInstance().GetPopupUI(Popup{id})) << id;
  }
  EXPECT_EQ(engine::misses(), std::vector<std::string>{});
}

TEST(PlayGames, ShowsItsListsOnlyWhileLoggedIn) {
  TestGame game;
  beginPlaying(game);
  game.tap("Button_login");
  game.wait(0.5);
  game.tap("Button_leader");
  game.tap("Button_log");
  game.wait(0.5);
  // The second tap comes after logging out and must not reach the platform, which leaves the one
  // call made while logged in.
  game.tap("Button_leader");
  EXPECT_EQ(game.text("google_txt"), "Log in");
  EXPECT_EQ(game.activity().callsOf("ShowLeaderboard").size(), 1u);
}
