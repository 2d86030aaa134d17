/*
 * Opens the gold safe by its plain and its video button and follows charges, gold and countdown.
 * SetUp works out the gold of one charge in advance, and the tests check the wallet against
 * multiples of it. Openings that overlap, or compete for the last charge, must each be settled on
 * their own.
 */
#include <gtest/gtest.h>

#include "core/util/Format.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "platform/AdMgr.h"
#include "support/GameTest.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;

namespace {

class Safe : public support::GameTest {
 protected:
  void SetUp() override {
    resumeCareer(game, {.theme = 2});
    goldPerCharge =
        PellDecoMgr::getInstance().GetGiftBoxRewardGoldByStage() * wallet().safeBoxGiveGoldRate;
    ASSERT_GT(goldPerCharge, 0);
    game.tap("icon_safe");
    openButton = PopupUIMgr::getInstance().current()->child("Button_open");
  }

  double goldPerCharge = 0;
  engine::Node* openButton = nullptr;  // the play screen has one of the same name
};

TEST_F(Safe, EachChargePaysOnceOrDoubleAndComesBack) {
  EXPECT_EQ(game.text("Button_tap_txt"), "5/5 charges");
  game.tap(*openButton);
  EXPECT_EQ(wallet().gold, goldPerCharge);
  EXPECT_EQ(game.text("call_txt_safe"), "4/5");

  const std::string countdown = game.text("time_txt");
  game.tap("Button_open_double");
  // Long enough for the first opening's end to pass while the second still shows its result.
  game.wait(2.7);
  EXPECT_EQ(game.text("txt"), money2String(2 * goldPerCharge) + " Gold!")
      << "the first opening's end has closed the second";
  // One plain opening and one double: 1 + 2 charges' worth, for two charges spent.
  EXPECT_EQ(wallet().gold, 3 * goldPerCharge);
  EXPECT_EQ(game.text("Button_tap_txt"), "3/5 charges");
  EXPECT_NE(game.text("time_txt"), countdown);

  // Cuts the countdown to a second, so the wait below brings one charge back, from 3 to 4.
  wallet().safeBoxLeft = 1;
  game.wait(2.5);
  EXPECT_FALSE(game.sees("txt"));
  EXPECT_EQ(game.text("Button_tap_txt"), "4/5 charges");
}

TEST_F(Safe, TheLastChargeIsSpentOnlyOnce) {
  game.activity().setManner(DesktopActivity::Manner::Silent);
  // If the video ends first, the double is paid, and neither the plain tap nor the repeated report
  // adds to it. Otherwise the plain tap takes the charge and the late video pays nothing.
  for (const bool videoEndsFirst : {true, false}) {
    wallet().safeBoxCount = 1;
    wallet().gold = 0;
    game.wait(1.1);
    game.tap("Button_open_double");
    if (videoEndsFirst) AdMgr::getInstance().OnVideoCompleted();
    game.tap(*openButton);
    AdMgr::getInstance().OnVideoCompleted();
    game.wait(0.5);
    EXPECT_EQ(wallet().safeBoxCount, 0);
    EXPECT_EQ(wallet().gold, (videoEndsFirst ? 2 : 1) * goldPerCharge);
  }
}
}  // namespace
