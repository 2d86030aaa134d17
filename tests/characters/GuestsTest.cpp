/*
 * Follows gift guests, regulars and clerks through the small store, from their creation to the
 * state in which they leave. The spawner is paused by Shop, so guests come when a test asks for
 * one, after setting the public counters of the gift manager that decide who is due. Those
 * managers are singletons, so a test that runs several rounds resets the counters it reads. Where
 * characters are counted after being made or removed, Update(0) first lets the manager process the
 * change without time passing.
 */
#include "characters/Shop.h"
#include "characters/ai/dormant/CAiAttack.h"
#include "characters/clerks/CCharClerk.h"
#include "characters/guests/CCharEventGuest.h"
#include "characters/guests/CCharSpecialRich.h"
#include "core/CGameShare.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "engine/base/Misses.h"
#include "engine/widgets/Button.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
namespace {

using testing::ElementsAre;

class Guests : public Shop {
 protected:
  static GuestMgr& gifts() { return GuestMgr::getInstance(); }
  // With nothing left to wait for, the spawner's next guest is a gift guest, unless too many are
  // about already: then an ordinary customer is returned, so the type is worth checking.
  static CChar* dueGuest() {
    gifts().giftGuestLeft = 0;
    return spawner().CreateGuest();
  }

  // The extra second after the tour begins gives the present's button time to appear.
  std::shared_ptr<CChar> touringCourier() {
    const auto guest = characters().Create(Courier)->shared<CChar>();
    EXPECT_TRUE(waitFor(*guest, AiName::Tour));
    game.wait(1);
    return guest;
  }

  // Calls a regular who wants three snacks, with the given stock as the one thing that varies. The
  // snack becomes the sole entry of the display list, which Shop had emptied.
  std::shared_ptr<CChar> callRegular(int stock) {
    ProductData& snack = *PellProductMgr::getInstance().GetProductData(Snack);
    snack.stock = stock;
    snack.margin = 2;
    snack.countdown = snack.sellTime = 1000;  // no sale of its own meanwhile
    PellProductMgr::getInstance().displayList = {&snack};
    info_.category = Category::Snack;
    info_.displayCnt = 3;
    const GuestData regular{.info = &info_, .margin = 150};
    return characters().Create(201, CharType::RegularGuest, &regular)->shared<CChar>();
  }

 private:
  // A member and not a local of callRegular, because GuestData refers to it by pointer and the
  // regular lives on after that method returns.
  GuestInfo info_;
};

TEST_F(Guests, TheSpawnerKeepsToItsLimitWithNoTwoAlike) {
  // Gift guests would otherwise come in between the customers being counted.
  gifts().EnableGiftGuest(false);
  const int kinds = static_cast<int>(characters().getDataList(CharType::Customer).size());
  // The first limit stops the spawner by number, the second, above the number of kinds, by running
  // out of different customers. Customers of the first round stay, so the second adds to them.
  for (const int limit : {3, kinds + 5}) {
    CGameShare::getInstance().customerLimit = limit;
    while (spawner().CreateGuest()) characters().Update(0);
    std::set<unsigned> uids;
    for (const auto& one : characters().getCharacters())
      if (one->getType() == CharType::Customer) {
        EXPECT_TRUE(uids.insert(one->getUID()).second);
      }
    EXPECT_EQ(std::ssize(uids), std::min(limit, kinds));
  }
}

TEST_F(Guests, EveryThirdGiftGuestIsPremiumAndTheirCountSurvivesAnyDeletion) {
  // With a period of 3 the guests are 301, 301, 302: the third is the premium one.
  gifts().giftPrimiumGuestAppearCnt = 3;
  std::vector<unsigned> uids;
  for (int i = 0; i < 3; ++i) uids.push_back(dueGuest()->getUID());
  EXPECT_THAT(uids, ElementsAre(301, 301, 302));
  EXPECT_EQ(dueGuest()->getType(), CharType::Customer) << "while three are about";

  characters().removeAllCustomers();
  characters().Update(0);
  // The count must fall when guests are deleted in bulk too, or the limit of three would stay
  // reached for good.
  EXPECT_EQ(gifts().giftGuestCount, 0);
  EXPECT_EQ(characters().countOfType(CharType::Clerk), 1);

  // Two gift guests come by different routes, one due and one asked for directly. Both must be
  // counted, and clearing the ground must bring the count back to 0.
  dueGuest();
  spawner().CreateNormalGiftGuest();
  EXPECT_EQ(gifts().giftGuestCount, 2);
  CGroundMgr::getInstance().clear();
  EXPECT_EQ(gifts().giftGuestCount, 0);
}

TEST_F(Guests, AGiftGuestPlacedInANewStoreOffersItsPresent) {
  gifts().giftGuestLeft = 0;
  ASSERT_TRUE(spawner().MakePreparedCustomer());
  game.wait(1);
  EXPECT_TRUE(game.sees("Button_pop"));
}

TEST_F(Guests, AGiftGuestStaysUntilItsPresentIsTaken) {
  std::optional<Popup> asked;
  // Records which popup was asked for and returns null, so that none is opened.
  PopupUIMgr::getInstance().setFactory([&asked](Popup id) {
    asked = id;
    return nullptr;
  });
  const auto guest = touringCourier();
  game.wait(30);
  ASSERT_TRUE(guest->isSameAi(AiName::Tour));

  game.tap("Button_pop");
  EXPECT_EQ(asked, Popup::RewardBoxSelect);
  EXPECT_FALSE(game.sees("Button_pop"));
  ASSERT_TRUE(waitFor(*guest, AiName::StoreOut));
  // Taking the present doesn't free the place: the guest counts until it has left. Only then does
  // the count drop and the waiting time start afresh.
  EXPECT_EQ(gifts().giftGuestCount, 1);
  roadOf(*guest);
  EXPECT_EQ(gifts().giftGuestCount, 0);
  EXPECT_EQ(gifts().giftGuestLeft, gifts().giftGuestCoolTime);
}

TEST_F(Guests, AGiftGuestSentAwayStillLeavesByTheDoorIfItsPresentIsTakenOnTheWay) {
  const auto guest = touringCourier();
  guest->setBlockPoint({5, 5});
  const engine::Point chest = guest->position() + engine::Point{0, 30};
  // A hit has an effect: the first touch takes the present, so the identical second one finds
  // nobody.
  EXPECT_EQ(characters().getHitChar(chest), guest.get());
  EXPECT_EQ(characters().getHitChar(chest), nullptr);

  ASSERT_TRUE(waitFor(*guest, AiName::FindDoor));
  // Calling this while the guest is already looking for the door must not make it vanish on the
  // spot; it still has to reach (1, 2), next to the door at (0, 2).
  static_cast<CCharEventGuest&>(*guest).OnStoreOut();
  ASSERT_TRUE(waitFor(*guest, AiName::StoreOut));
  EXPECT_EQ(guest->getBlockPoint(), (Block{1, 2}));
}

TEST_F(Guests, ARegularPaysForItsGoodsOnlyWhenTheyAreInStock) {
  // Three goods at a margin of 2 and 150 percent would make 9. The expected figure falls just
  // short because it equals 6 * 150 * 0.01f, and 0.01f is slightly below a hundredth.
  for (const auto& [stock, gold] : {std::pair(5, 8.999999798834324), {0, 0.}}) {
    wallet().gold = wallet().stageQuestGold = 0;
    EXPECT_EQ(roadOf(*callRegular(stock)).back(), "AiStoreOut");
    EXPECT_DOUBLE_EQ(wallet().gold, gold);
    EXPECT_DOUBLE_EQ(wallet().stageQuestGold, gold);
  }
}

TEST_F(Guests, ARegularWithNothingSpecialSkipsItsTourAndStillLeaves) {
  const auto plain =
      characters().Create(Shopper, CharType::RegularGuest)->shared<CCharSpecialRich>();
  // Drops the state given on creation, so that the road recorded below begins with what follows
  // the skipped tour.
  plain->ClearAi();
  plain->setBlockPoint({1, 3});
  plain->tour();
  EXPECT_FALSE(plain->hasAi());
  EXPECT_THAT(roadOf(*plain), ElementsAre("AiFindDoor", "AiStoreOut"));
}

TEST_F(Guests, ATouchGameIsWonByATapAndLostByWaiting) {
  for (const bool tapped : {true, false}) {
    const auto regular = callRegular(0);
    const auto attack = std::make_shared<CAiAttackRich>();
    regular->setAi(attack);
    game.wait(1);
    if (tapped) {
      EXPECT_TRUE(regular->hit(regular->position() + engine::Point{0, 130}));
    }
    ASSERT_TRUE(game.waitUntil([&] { return attack->isFinished(); }, 10));
    EXPECT_EQ(attack->isWon(), tapped);
  }
  // Only missing pictures matter here; other kinds of misses are tolerated.
  EXPECT_THAT(engine::misses(), testing::Not(testing::Contains(testing::StartsWith("picture"))));
}

TEST_F(Guests, AClerkIsDressedAndOnlyACounterKeepsOne) {
  characters().buyClerk(402, "Coco");
  for (const unsigned pid : {102, 202}) characters().addClerkParts(402, pid, true);
  // Store id 0 is accepted but puts the clerk nowhere, so the lookup that follows finds none.
  EXPECT_TRUE(characters().addClerk(402, 0));
  EXPECT_EQ(characters().getClerk(402), nullptr);

  // Registers the shelf under an id of its own, to show that an existing piece is refused when it
  // is not a counter.
  CDecoMgr::getInstance().setSID(7001, shelf);
  EXPECT_FALSE(characters().addClerk(402, 7001));
  // The counter already has clerk 401. The newcomer takes its place, so one clerk is left after
  // the update.
  EXPECT_TRUE(characters().addClerk(402, CounterSid));
  const CCharClerk* clerk = characters().getClerk(402);
  EXPECT_EQ(characters().getClerkOnPos({3, 1}), clerk);
  EXPECT_EQ(clerk->getParts(PartsSlot::Body), 202u);
  characters().Update(0);
  EXPECT_EQ(characters().countOfType(CharType::Clerk), 1);
}

}  // namespace
}  // namespace pell
