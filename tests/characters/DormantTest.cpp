// States, figures and furniture that no screen reaches, on the shipped content.
#include "characters/Shop.h"
#include "characters/ai/CAiTimers.h"
#include "characters/ai/dormant/CAiAttack.h"
#include "characters/ai/dormant/CAiShortCut.h"
#include "characters/balloons/dormant/CCharBalloonItem.h"
#include "characters/clerks/CCharClerk.h"
#include "characters/clerks/CCharParts.h"
#include "characters/guests/CCharEventGuest.h"
#include "characters/sales/SaleEffects.h"
#include "core/util/JsonView.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Sprite.h"
#include "world/decorations/editing/CDecoBatchNode.h"
#include "world/decorations/kinds/CDecoOutSideBuilding.h"
#include "world/decorations/kinds/CDecoWall.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {
namespace {

using namespace engine;
using testing::IsEmpty;

// Shop with a license table for two goods, 1001 of kind 4 and 2001 of kind 5. The stand of snacks
// displays the first of them, so the second is licensed but not on sale.
class Dormant : public Shop {
 protected:
  Dormant() {
    // The table has to be in place before Initialize is called on the next statement.
    game.data.put("license.json", R"({"ITEMS": [
        {"item": [1001, "crisps", 4], "icon": ["item_1001_1.png"]},
        {"item": [2001, "cola", 5], "icon": ["item_2001_1.png"]}]})");
    CLicenseMgr::getInstance().Initialize();
    // Drops whatever was recorded as missing while the store was being built, so that the checks
    // for no misses at the end of a test speak for that test alone.
    forgetMisses();
  }

  template <class Kind>
  static Kind& put(unsigned uid, Block block) {
    // The cast to a reference throws std::bad_cast when the uid belongs to another class, so a
    // wrong pairing of Kind and uid ends the test at once.
    return dynamic_cast<Kind&>(*CGroundMgr::getInstance().buildDeco(uid, block, {}));
  }

  // How many nodes of that class are on show below `node`.
  template <class Kind = Node>
  static int shownIn(const Node& node) {
    // The node itself is not counted. With the default Kind every shown descendant counts, with a
    // narrower one just those of that class, though the walk still goes through the others.
    int count = 0;
    for (const NodePtr& child : node.children()) {
      // A hidden child takes its whole branch out of the count, even descendants that are marked
      // visible themselves.
      if (!child->visible()) continue;
      count += shownIn<Kind>(*child) + (dynamic_cast<Kind*>(child.get()) ? 1 : 0);
    }
    return count;
  }

  // True needs both an end within ten seconds and no failure. A state still running by then gives
  // false, the same as a failed one.
  bool runToEnd(CChar& character, const std::shared_ptr<CAi>& state) {
    character.setAi(state);
    return game.waitUntil([&] { return state->isFinished(); }, 10) && !state->failed();
  }
};

// Half a second in quarter steps runs out exactly on the second step.
TEST(Timers, ADelayOrASuccessTakesOneStepMoreThanGoodsAtAStand) {
  // Quarters and halves are exact in binary, so 0.25 + 0.25 equals 0.5 without rounding. Goods at
  // a stand are done on reaching the limit in step 2; the other two timers need step 3.
  const std::pair<std::shared_ptr<CAi>, int> timers[] = {{std::make_shared<CAiGetItem>(0.5f), 2},
                                                         {std::make_shared<CAiDelay>(0.5f), 3},
                                                         {std::make_shared<CAiSuccess>(0.5f), 3}};
  for (const auto& [timer, steps] : timers) {
    int taken = 0;
    // The cap of ten turns a timer that never finishes into a failed comparison instead of an
    // endless loop.
    while (!timer->isFinished() && taken < 10) {
      timer->Update(0.25f);
      ++taken;
    }
    EXPECT_EQ(taken, steps) << timer->getName();
  }
}

TEST_F(Dormant, ASearchByKindFindsOnlyGoodsLicensedAsThatKind) {
  // Kind 4 is on the stand, kind 5 is licensed but not displayed, and kind 0 finds goods too,
  // although neither license has that kind.
  for (const auto& [kind, found] : {std::pair(4u, true), {5u, false}, {0u, true}})
    EXPECT_EQ(runToEnd(*customerAt({5, 1}), std::make_shared<CAiFindItemType>(kind)), found)
        << kind;
}

TEST_F(Dormant, AnAttackNeedsItsRulesAndTakesItsTargetAwayWithIt) {
  // This customer was never given attack rules, so its attack cannot end in success.
  EXPECT_FALSE(runToEnd(*customerAt({1, 1}), std::make_shared<CAiAttack>()));

  game.data.put("thief.json", R"({"special": {"type": "attack",
      "attack": {"attack_time": 2, "success": 3}}})");
  // The rules are declared outside the loop to serve both thieves, and are still in scope when
  // Clear removes the characters.
  const JsonFile file("thief.json");
  const DataChar rules(file.root());
  for (const bool tapped : {true, false}) {
    const auto thief = characters().Create(Shopper, CharType::PasserBy)->shared<CChar>();
    thief->setData(&rules);
    // Counted before the attack begins, so that the comparison at the end shows whether the attack
    // left anything hanging on the thief.
    const size_t parts = thief->children().size();
    thief->queueAi<CAiAttack>();
    // The attack was only queued; after this second it must be the current state, or the cast
    // below throws.
    game.wait(1);
    auto& attack = dynamic_cast<CAiAttack&>(*thief->getCurrentAi());
    EXPECT_TRUE(attack.hitTarget(thief->position() + Point{0, thief->getEmotionPointY() + 20}));
    if (tapped) attack.hit();
    // Together with the first second this makes 2.2, past the attack_time of 2. The untapped thief
    // has therefore run out of time, while the tapped one was decided earlier.
    game.wait(1.2);
    EXPECT_EQ(thief->getAction(), tapped ? "success" : "fail");
    EXPECT_EQ(thief->children().size(), parts);
  }
  characters().Clear();
  EXPECT_THAT(misses(), IsEmpty());
}

TEST_F(Dormant, AnEventGuestWaitsItsDelayAndAVisitBringsItsOwnCrowd) {
  const auto guest = characters().CreateEventGuest(0, "", 2)->shared<CChar>();
  // The delay is 2: at 1.8 the guest still waits, and at 1.8 + 0.4 = 2.2 it is on its way in.
  game.wait(1.8);
  EXPECT_EQ(guest->getAiName(), "AiDelay");
  game.wait(0.4);
  EXPECT_EQ(guest->getAiName(), "AiStoreIn");

  auto& visit = CVisitCustomerSystem::getInstance();
  ASSERT_TRUE(visit.MakePreparedCustomer());
  EXPECT_EQ(visit.getCustomerCount(), 9);
  EXPECT_NE(visit.CreateGuest(), nullptr);
  // Runs the manager once with no time passing, after which the visit has no further guest to
  // give.
  characters().Update(0);
  EXPECT_EQ(visit.CreateGuest(), nullptr);
}

TEST_F(Dormant, ACartShowsItsGoodsInTurn) {
  const auto cart = shelf->add(create<CCharBalloonItem>());
  // The icon is taken before any goods are added. It is the same sprite throughout, whose picture
  // changes, so one reference serves the whole test.
  const auto& icon = dynamic_cast<Sprite&>(*cart->children().front());
  cart->AddItem(1001, 1, 1, 0);
  cart->AddItem(2001, 1, 5, 2);
  // The goods added last come first, then the two alternate: 2001, 1001, 2001. A pause of 1.1
  // between looks is enough for the change.
  for (const char* expected : {"item_2001_1.png", "item_1001_1.png", "item_2001_1.png"}) {
    EXPECT_EQ(icon.picture(), pictures().find(expected));
    game.wait(1.1);
  }
  cart->Clear();
  game.wait(1);
  EXPECT_FALSE(icon.visible());
  EXPECT_THAT(misses(), IsEmpty());
}

TEST_F(Dormant, ABadgeHasOneHolderAndMakesItsClerkTouchable) {
  // Both clerks are given badge 7 in turn, and the second takes it from the first. A lookup by
  // badge must then find clerk 402.
  for (const unsigned uid : {Clerk, Clerk + 1}) {
    characters().buyClerk(uid, "Tolu");
    characters().setBadge(uid, 7);
  }
  EXPECT_EQ(characters().getClerkEquipBadge(7)->getUID(), Clerk + 1);

  CCharClerk& clerk = *characters().getClerk(Clerk);
  clerk.showBadgeBalloon("icon_coin_40.png");
  // The balloon was added last, so it is the back child. Its box is relative to the clerk, and
  // adding the clerk's position brings the middle into the coordinates that hit expects.
  const Point badge = clerk.position() + clerk.children().back()->boxInParent().middle();
  EXPECT_TRUE(clerk.hit(badge));
  clerk.removeBadgeBalloon();
  // The same point misses once the balloon is gone, which shows that the earlier hit was on the
  // balloon and not on the clerk's figure.
  EXPECT_FALSE(clerk.hit(badge));
  EXPECT_THAT(misses(), IsEmpty());
}

TEST_F(Dormant, APartTimerShowsUntilDismissed) {
  auto& building = put<CDecoOutSideBuilding>(150001, {1, 1});
  building.setAlba("Tolu", 0, CDecoOutSideBuilding::Hiring::Asked, Chair, 0, 101, 201, 0);
  EXPECT_EQ(shownIn<CCharParts>(building), 2);
  building.resetAlba();
  EXPECT_EQ(shownIn<CCharParts>(building), 0);
  // Dismissing the timer must not take the building's own touch area with it.
  EXPECT_TRUE(building.hit(building.position()));
}

TEST_F(Dormant, FlourishesHaveTheirPicturesAndLeaveNothingBehind) {
  auto& ground = CGroundMgr::getInstance();
  auto& sign = put<CDecoSign>(180001, {5, 0});
  CChar& clerk = *characters().getClerk(Clerk);
  const auto batch = ground.add(CDecoBatchNode::createWithDeco(*shelf));
  // Lets the fresh pieces settle before the baseline is taken. The batch node is already in the
  // scene by then, so it counts on both sides of the comparison.
  game.wait(0.2);
  const int before = shownIn(CGameMgr::getInstance());
  const Rect shelfAtRest = shelf->getDrawRect();

  sign.showToluTime(true);
  shelf->buildAni();
  shelf->showRecommendHot();
  shelf->showOutline(1);
  shelf->ShowTimerQuestArrow("ui_character_balloon_item", "clerk_place_arrow", 2);
  batch->addDeco(*shelf);
  clerk.addOverHeadEffect("effect_success", true, true);
  static_cast<CCharClerk&>(clerk).showCircle(true);
  characters().setClerkMsg("Welcome!");
  ground.add(SellingEffectUI::CreateEffect("item_1001_1.png", 1500, {}));
  // Long enough for the flourishes that nothing below switches off, such as the clerk's circle and
  // message, to end by themselves. The sign, outline, batch and overhead effect are ended by hand,
  // and the count is compared only after both groups are gone.
  game.wait(8);
  sign.showToluTime(false);
  shelf->showOutline(0);
  batch->removeDeco(*shelf);
  clerk.removeOverHeadEffect();

  EXPECT_EQ(shownIn(CGameMgr::getInstance()), before);
  EXPECT_EQ(shelf->getDrawRect().origin(), shelfAtRest.origin());
  EXPECT_THAT(misses(), IsEmpty());
}

}  // namespace
}  // namespace pell
