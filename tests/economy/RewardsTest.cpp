/*
 * Checks gifts and boxes, achievement chains, daily sign-ins and the shop's sale and purchases
 * through the managers that the Economy fixture provides. Tests change the live objects directly,
 * advance the clock or reopen the game where time matters, and compare what the managers then
 * answer. Random results are foreseen by replaying lrand48: a test rewinds the sequence, makes the
 * draws itself, rewinds to the same place and lets the game draw again. This holds as long as the
 * game draws in the same order and number, so an added draw shifts the expectations.
 */
#include <fmt/format.h>

#include <set>

#include "economy/EconomyFixture.h"
#include "engine/system/Clock.h"

namespace pell {

using testing::ElementsAre;

constexpr double Day = 86400;

// Puts the generator at a place of its sequence, so that a test can foresee the draws.
static void rewindDraws(int place) {
  // The fixed seed puts lrand48 at a known start, and the loop throws away the first draws, so
  // place 3 leaves the fourth draw as the next one.
  srand48(1);
  while (place-- > 0) lrand48();
}

class Rewards : public Economy {};

TEST_F(Rewards, EverySecondGiftIsABoxAndSoIsEveryGiftOfAnEmptyList) {
  for (GiftKind kind : {GiftKind::Cash, GiftKind::Box, GiftKind::Cash, GiftKind::Box}) {
    EXPECT_EQ(rewards().GetNormalGuestRewardType(), kind);
  }
  rewards().normalGuestRewardTypeRate.clear();
  // Four calls have ended on Box, so plain alternation would give Cash now. Box therefore shows
  // that the empty list decides.
  EXPECT_EQ(rewards().GetNormalGuestRewardType(), GiftKind::Box);
}

TEST_F(Rewards, ABoxDrawsFromTheBandThatThePlayerHasReached) {
  // The bands of box 1 hold one, two, three and four cards.
  const unsigned cases[][3] = {{3, 3, 1}, {7, 5, 1}, {5, 4, 2}, {8, 6, 3}, {9, 3, 4}};
  for (const auto& [highest, current, cards] : cases) {
    wallet().maxThemaUID = highest;
    wallet().themaUID = current;
    EXPECT_EQ(rewards().GetGotchaReward(1).at(0).value, cards) << highest << " " << current;
  }
}

TEST_F(Rewards, CardsOverTheLimitGoToASecondProductInAFixedOrderOfDraws) {
  std::set<long> limits;
  for (int round = 0; round < 30; ++round) {
    rewindDraws(round);
    for (int card = 0; card < 9; ++card) lrand48();
    const long spread = lrand48() % 2;
    // The eleventh draw picks the side: a spread of 1 gives 4 or 6, and a spread of 0 gives 5
    // either way. The second product gets the rest of the 7 cards, so a limit of 6 leaves 1.
    const long limit = lrand48() % 2 == 0 ? 5 - spread : 5 + spread;
    const bool snackFirst = lrand48() % 2 == 0;
    limits.insert(limit);

    rewindDraws(round);
    const auto& cards = rewards().GetGotchaReward(2);
    ASSERT_EQ(cards.size(), 2u);  // no legendary product is open yet
    EXPECT_EQ(std::tie(cards[0].option1, cards[0].value),
              std::tuple(snackFirst ? 1001 : 2001, limit));
    EXPECT_EQ(std::tie(cards[1].option1, cards[1].value),
              std::tuple(snackFirst ? 2001 : 1001, 7 - limit));
  }
  // The set is sorted, and thirty starting places are enough to meet the three possible limits.
  EXPECT_THAT(limits, ElementsAre(4, 5, 6));
  EXPECT_TRUE(rewards().GetGotchaReward(3).empty());  // draws, but no weights
  EXPECT_TRUE(rewards().GetGotchaReward(99).empty());
}

class Achievements : public Economy {};

TEST_F(Achievements, AnEntryCountsUntilItIsCollectedAndABrokenChainShowsNothing) {
  AchieveData& first = *achievements().GetAchieveData(10);
  achievements().UpdateAchievement(Achievement::GemsEarned, 99);
  EXPECT_FALSE(first.completed);
  achievements().UpdateAchievement(Achievement::GemsEarned, 1);
  EXPECT_TRUE(first.completed);
  // Progress goes on after completion as long as the reward isn't collected: 99 + 1 + 5 = 105.
  achievements().UpdateAchievement(Achievement::GemsEarned, 5);
  EXPECT_EQ(first.progress, 105);

  first.rewarded = true;
  EXPECT_THAT(uids(achievements().GetCurrentAchieveDataList()), ElementsAre(11, 20, 30));
  *achievements().GetAchieveData(11) = {achievements().GetAchieveInfo(11), true, true};
  EXPECT_THAT(uids(achievements().GetCurrentAchieveDataList()), ElementsAre(20, 30));
}

TEST_F(Achievements, AChainEndsAtTheLengthOfItsType) {
  // The table below holds 20 levels, more than the longest of these chains, so the end must come
  // from the type's own length.
  for (const auto& [type, length] : {std::pair{11, 10}, {12, 9}, {14, 9}, {15, 14}}) {
    std::string table;
    for (int level = 1; level <= 20; ++level) {
      table += fmt::format(R"(,{{"UID": {0}, "level": {0}, "type": {1}}})", level, type);
    }
    runtime.put("Table/AchieveTable.json", "[" + table.substr(1) + "]");
    achievements().LoadData();
    int collected = 0;
    // Marking the front entry as collected moves the chain on by one, which is what ends this
    // loop.
    for (; !achievements().GetCurrentAchieveDataList().empty(); ++collected) {
      AchieveData& entry = *achievements().GetCurrentAchieveDataList().front();
      entry.completed = entry.rewarded = true;
    }
    EXPECT_EQ(collected, length) << type;
  }
}

TEST_F(Achievements, OnlyTheFirstChainOfATypeCountsAndGradesAreReportedToThePlatform) {
  achievements().UpdateAchievement(Achievement::GemsEarned, 100);
  achievements().UpdateAchievement(Achievement::ProductGradeRaised, 1);
  achievements().UpdateAchievement(Achievement::ProductGradeRaised, 1);
  EXPECT_EQ(argumentsOf("UpdateAchievement"), (Arguments{"stars", 100}));
  EXPECT_EQ(achievements().GetAchieveData(30)->progress, 0);
}

class Signin : public Economy {};

TEST_F(Signin, OneEntryADayInOrder) {
  const auto open = [] {
    return std::vector{signins().GetCanSigninByUID(1), signins().GetCanSigninByUID(2),
                       signins().GetCanSigninByUID(3)};
  };
  // Day 0 of the year is also what a never-signed entry holds.
  while (engine::wallClock().localTime().tm_yday != 0) engine::wallClock().advance(Day);
  EXPECT_THAT(open(), ElementsAre(true, false, false));
  signins().UpdateSignin(1, true);
  EXPECT_THAT(open(), ElementsAre(false, false, false));
  engine::wallClock().advance(Day);
  EXPECT_THAT(open(), ElementsAre(false, true, false));
  EXPECT_TRUE(signins().GetHaveSignin());
  signins().UpdateSignin(2, true);
  EXPECT_FALSE(signins().GetHaveSignin());
}

class Shop : public Economy {};

TEST_F(Shop, TheSaleIsDrawnOnceADay) {
  const auto firstSlot = [] {
    const SaleSlot& slot = shop().saleSlots[0];
    return std::tuple(slot.productUID, slot.stock, slot.maxStock, slot.price);
  };
  // A stock of 1 marks the saved draw: five seconds later it is still there, and a day later a new
  // draw has filled it up to 5.
  shop().saleSlots[0].stock = 1;
  wallet().SaveShop();
  reopen(5);
  EXPECT_EQ(firstSlot(), std::tuple(1002, 1, 5, 30));
  reopen(Day);
  EXPECT_EQ(firstSlot(), std::tuple(1002, 5, 5, 30));
}

TEST_F(Shop, SaleWeightsArePercentagesAndTheRestLeavesTheSlotAlone) {
  std::set<int> prices;
  for (int round = 0; round < 60; ++round) {
    rewindDraws(round);
    for (int draw = 0; draw < 3; ++draw) lrand48();  // slot 0, its product, slot 1 without a row
    const long percent = lrand48() % 100;

    rewindDraws(round);
    shop().saleSlots = {};
    // 77 stands for a slot left alone: a percent of 4 gives price 1, 14 gives 2, and 57 leaves the
    // 77.
    shop().saleSlots[2].price = 77;
    shop().SetSaleProduct();
    EXPECT_EQ(shop().saleSlots[2].price, percent < 10 ? 1 : percent < 20 ? 2 : 77);
    prices.insert(shop().saleSlots[2].price);
  }
  EXPECT_EQ(prices.size(), 3u);
}

TEST_F(Shop, APurchaseGoesToThePlatformAndItsAnswerToTheLatestHandler) {
  // No handler is set yet, so this answer must be dropped without harm; it isn't among the answers
  // checked below.
  shop().OnPurchaseComplete(true, "nobody asked");
  const ShopInfo& bundle = *shop().GetShopInfo("cash100");
  EXPECT_THAT(shop().GetShopInfoList(ShopCategory::CashBundle),
              ElementsAre(&bundle, shop().GetShopInfo(3002)));
  setLanguage(Language::Japanese);
  EXPECT_EQ(bundle.price(), 160);

  Notes answers;
  shop().PurchaseProduct(bundle.productId, [&](bool ok, const std::string& id) {
    answers.push_back(fmt::format("{} {}", ok, id));
  });
  EXPECT_EQ(argumentsOf("PurchaseProduct"), (Arguments{"cash100", "nwnpmuxspsa1.700000e+09"}));
  shop().OnPurchaseComplete(false, "cash100");
  EXPECT_THAT(answers, ElementsAre("false cash100"));
}

}  // namespace pell
