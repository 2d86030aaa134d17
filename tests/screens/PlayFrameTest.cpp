/*
 * Checks the frame around the tabs: which buttons open which tab, how guides unlock and point at
 * them, and how staff buffs and regular guests keep to their cooling times. A last test covers the
 * pictures that fly across the screen. Each test makes its own TestGame and brings it to a
 * playable state before it taps; results are read from playFrame(), the wallet and the managers.
 */
#include <gmock/gmock.h>

#include "characters/CCharMgr.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "engine/base/Misses.h"
#include "screens/FlyEffects.h"
#include "screens/play/CFramePlay.h"
#include "support/TestGame.h"

using namespace pell;
using support::TestGame;

TEST(PlayFrame, TabsOpenWithTheGuidesAndStayOpen) {
  TestGame game;
  beginPlaying(game);
  game.tap("Bottom_button2");
  EXPECT_EQ(playFrame().currentTab(), Tab::Decorate);

  // This guide opens the products tab, which the same button could not reach above; the reopening
  // checks that it stays open.
  playFrame().ShowProductDisplayGuide();
  game.reopen();
  beginPlaying(game);
  game.tap("Bottom_button2");
  // The stores are still closed, so this tap leaves the products on show.
  game.tap("Bottom_button3");
  EXPECT_EQ(playFrame().currentTab(), Tab::Products);

  playFrame().ShowStoreLevelUpGuide();
  game.tap("Bottom_button6");
  EXPECT_EQ(playFrame().currentTab(), Tab::Regulars);
  EXPECT_TRUE(game.sees("Bottom_button6_select"));
  EXPECT_FALSE(game.sees("Bottom_button2_select"));
  EXPECT_EQ(game.activity().callsOf("ZQ_TTeventRegister").size(), 0u) << "only at the first start";
}

TEST(PlayFrame, EachTabButtonOpensItsOwnTab) {
  TestGame game;
  resumeCareer(game, {.theme = 2});
  // Each tab differs from the one before, so that two crossed buttons show.
  for (const auto& [button, tab] : {std::pair{"Bottom_button2", Tab::Products},
                                    {"Bottom_button3", Tab::Stores},
                                    {"Bottom_button4", Tab::Staff},
                                    {"Bottom_button6", Tab::Regulars},
                                    {"Bottom_button1", Tab::Decorate},
                                    {"Bottom_button5", Tab::Shop},
                                    {"Bottom_button4", Tab::Staff},
                                    {"Button_payment", Tab::Shop}}) {
    game.tap(button);
    EXPECT_EQ(playFrame().currentTab(), tab) << button;
  }
}

TEST(PlayFrame, TheTapThatDismissesAGuideAlsoReachesItsButton) {
  TestGame game;
  resumeCareer(game, {});
  playFrame().ShowMainGuide(GuideHand::Safe);
  // Dismissing the guide hides the hand but keeps the node, so the reference is still good after
  // the tap.
  const engine::Node& hand = *game.node("Node_hand1").children().at(0);
  EXPECT_TRUE(hand.visible());
  game.wait(0.2);
  game.tap("Bottom_button3");
  EXPECT_FALSE(hand.visible());
  EXPECT_EQ(playFrame().currentTab(), Tab::Stores);
}

TEST(PlayFrame, ABuffWorksForItsTimeAndThenCoolsDown) {
  TestGame game;
  resumeCareer(game, {});
  EmployeeData& clerk = *PellEmployeeMgr::getInstance().inFieldList.at(0);
  // Taken from the clerk's own data, so the test follows whichever buff the first employee has.
  const BuffKind kind = clerk.info->buffInfoList.at(0).kind;
  game.tap("Button_alba_base");
  game.tap("Button_alba3");
  EXPECT_GT(wallet().employeeBuff[kind], 0);

  // A tenth more than the active time plus two seconds as leeway: a buff of 10 seconds gets 13.
  ASSERT_TRUE(game.waitUntil([&] { return clerk.buffState == BuffState::Cooling; },
                             clerk.info->buffActiveTime * 1.1 + 2));
  // A tap during the cooling must not start the buff again.
  game.tap("Button_alba3");
  EXPECT_EQ(wallet().employeeBuff[kind], 0);
  EXPECT_TRUE(game.waitUntil([&] { return clerk.buffState == BuffState::Ready; },
                             clerk.info->buffCoolTime * 1.1 + 2));
}

TEST(PlayFrame, TheRegularsComeOnceForEachCoolDown) {
  TestGame game;
  resumeCareer(game, {.theme = 2});
  const auto regulars = [] { return CCharMgr::getInstance().countOfType(CharType::RegularGuest); };
  game.tap("Button_call");
  // The cooling time runs from the start of play, so the first call brings nobody.
  EXPECT_EQ(regulars(), 0);

  game.wait(GuestMgr::getInstance().regularGuestCoolTime * 1.05 + 1);
  game.tap("Button_call");
  game.tap("Button_call");
  // Two calls in a row bring one set of guests, not two.
  EXPECT_EQ(regulars(), std::ssize(PellGuestMgr::getInstance().activeSet));
}

TEST(PlayFrame, NoTabLacksAnythingEarlyOrLate) {
  for (const unsigned theme : {1, 12}) {
    TestGame game;
    resumeCareer(game, {.theme = theme});
    // The first tab comes last because Button_1, tapped after the loop, belongs to it.
    for (const char* button : {"2", "3", "4", "6", "5", "1"}) {
      game.tap(std::string("Bottom_button") + button);
      game.wait(1.1);
    }
    game.tap("Button_1");
    EXPECT_THAT(engine::misses(), testing::IsEmpty());
  }
}

TEST(FlyEffects, EachFlightRemovesItsOwnPicture) {
  TestGame game;
  int landed = 0;
  const auto fly = [&] {
    // The callback counts landings, while the returned node lets the test ask about a picture
    // after it has left the scene.
    const auto effect = GetRewardMoveEffectUI::CreateEffect("coin_big.png", {100, 100}, {300, 900},
                                                            0.5f, [&] { ++landed; });
    effect->launch(5);
    return effect->GetUiNode();
  };
  const auto first = fly();
  game.wait(1);
  const auto second = fly();
  second->setZ(4);  // now it is the first child with their common tag
  game.wait(1);
  // The first flight has had two seconds and the second one, so just the first has landed.
  // Removing by the shared tag would have taken the second picture.
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(first->position(), (engine::Point{300, 900}));
  EXPECT_FALSE(first->inScene());
  EXPECT_TRUE(second->inScene());
}
