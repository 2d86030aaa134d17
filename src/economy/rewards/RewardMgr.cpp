/*
 * Decides what gifts and boxes give. GetGotchaReward picks the drop rates that fit the player's
 * themes, draws a number of cards for each rarity from two pools, and has dealCards turn each
 * number into product cards in contents_. For normal guests, the gift alternates between a box and
 * a random kind.
 */
#include "economy/rewards/RewardMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Tables.h"
#include "economy/Weights.h"
#include "economy/products/PellProductMgr.h"

namespace pell {

namespace {

using CardCounts = std::array<int, OriginGradeCount>;

// A slip in the table must not hang the game.
constexpr int MostDraws = 100'000;

RewardInfo readReward(JsonView row) {
  return {row["UID"].asUInt(), LocalizedText(row["name"]), row["type"].as<RewardType>(),
          row["value"].asDouble(), row["option1"].asUInt()};
}

GotchaBand::Pool readPool(JsonView list) {
  // The list starts with the number of draws, followed by a weight for each rarity: 3, 50, 30, 15,
  // 5, 0 means three draws, with half of the tickets on rarity 0.
  return {std::min(list[0].asInt(), MostDraws), readArray<int, OriginGradeCount>(list, 1)};
}

// The band's name is the start of its keys, so begin reads beginThemaFixedDropRateList.
GotchaBand readBand(JsonView row, const std::string& band) {
  return {readPool(row[band + "ThemaFixedDropRateList"]),
          readPool(row[band + "ThemaRandomDropRateList"]),
          readArray<int, OriginGradeCount>(row[band + "DrawMaxCntByGrade"])};
}

GotchaInfo readBox(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .type = row["type"].asInt(),
      .grade = row["grade"].asInt(),
      .maxAppearProductGradeCnt = row["maxAppearProductGradeCnt"].asInt(),
      .priceByThema = readArray<int, ThemaGradeCount>(row["priceByThema"]),
      .begin = readBand(row, "begin"),
      .low = readBand(row, "low"),
      .middle = readBand(row, "middle"),
      .high = readBand(row, "high"),
  };
}

ADRewardLevelUpInfo readAdLevel(JsonView row) {
  return {
      .level = row["level"].asInt(1),
      .needADPlayCnt = row["needADPlayCnt"].asInt(100),
      .autoDisplayTime = row["autoDisplayTime"].asInt(1),
      .nextAddAutoDisplayTime = row["nextAddAutoDisplayTime"].asInt(1),
      .gemBuffValue = row["gemBuffValue"].asFloat(),
      .nextAddGemBuffValue = row["nextAddGemBuffValue"].asFloat(),
  };
}

const GotchaBand& bandFor(const GotchaInfo& box, const MyInfo& player) {
  // The first test that fits decides, and the tests mix maxThemaUID with themaUID. With both at 5
  // the band is low; with maxThemaUID at 7 and themaUID at 5 it is begin.
  if (player.maxThemaUID >= 9) return box.high;
  if (player.themaUID >= 6) return box.middle;
  return player.maxThemaUID < 6 && player.themaUID >= 4 ? box.low : box.begin;
}

void drawFrom(const GotchaBand::Pool& pool, CardCounts& counts) {
  const long tickets = ticketCount(pool.weights);
  if (tickets == 0) return;
  // With weights 50, 30, 15, 5, 0, ticket 60 falls to choice 1, past the first 50. A ticket below
  // the count has a holder, so the optional is not empty.
  for (int i = 0; i < pool.draws; ++i) ++counts[*ticketHolder(pool.weights, randomBelow(tickets))];
}

}  // namespace

bool RewardMgr::LoadData() {
  ClearTable();
  return readTable("Table/RewardTable.json", rewards_, readReward) &&
         readTable("Table/GotchaTable.json", boxes_, readBox) &&
         readTable("Table/ADRewardLevelUpTable.json", adLevels_, readAdLevel);
}

void RewardMgr::ClearTable() {
  rewards_.clear();
  boxes_.clear();
  adLevels_.clear();
}

const RewardInfo* RewardMgr::GetRewardInfo(unsigned uid) const {
  return findRow(rewards_, &RewardInfo::UID, uid);
}

const GotchaInfo* RewardMgr::GetGotchaInfo(unsigned uid) const {
  return findRow(boxes_, &GotchaInfo::UID, uid);
}

const ADRewardLevelUpInfo* RewardMgr::GetADRewardLevelUpInfo(int level) const {
  return findRow(adLevels_, &ADRewardLevelUpInfo::level, level);
}

// Every second gift is a box.
GiftKind RewardMgr::GetNormalGuestRewardType() {
  const auto& kinds = normalGuestRewardTypeRate;
  // The exchange comes first so that the turn flips on each call, even with no kinds to draw from.
  if (std::exchange(boxIsNext_, !boxIsNext_) || kinds.empty()) return GiftKind::Box;
  return randomOf(kinds);
}

const std::vector<RewardInfo>& RewardMgr::GetGotchaReward(unsigned uid) {
  // The caller gets a reference to contents_, which the next call changes.
  ClearCurrentGotcha();
  const GotchaInfo* box = GetGotchaInfo(uid);
  if (!box) return contents_;
  const GotchaBand& band = bandFor(*box, wallet());
  CardCounts counts{};
  drawFrom(band.fixed, counts);
  drawFrom(band.random, counts);
  for (int rarity = 0; rarity < OriginGradeCount; ++rarity) {
    if (counts[rarity] > 0) dealCards(rarity, counts[rarity], band.drawMax[rarity]);
  }
  return contents_;
}

// The cards of one rarity go to one product, and what exceeds a limit to a second. The limit strays
// by up to a fifth from the usual one.
void RewardMgr::dealCards(int originGrade, int count, int usualMax) {
  usualMax = std::clamp(usualMax, 0, MostDraws);
  // A usualMax of 10 gives a spread of 0 to 2 and so a limit of 8 to 12; below 5 the spread is 0.
  // The clamp above keeps the argument of randomBelow at 1 or more.
  const int spread = randomBelow(static_cast<int>(static_cast<float>(usualMax) * 0.2f) + 1);
  const int limit = drawsOdd() ? usualMax + spread : usualMax - spread;

  const auto deal = [this](const ProductInfo* product, int cards) {
    if (!product) return;
    contents_.push_back({.type = RewardType::ProductCard,
                         .value = static_cast<double>(cards),
                         .option1 = product->UID});
  };
  const PellProductMgr& products = PellProductMgr::getInstance();
  const ProductInfo* first = products.GetGotchaProductInfo(originGrade);
  deal(first, std::min(count, limit));
  if (first && count > limit) {
    // With 15 cards and a limit of 9, the first product gets 9 and the second 6. If no other
    // product of the rarity is open, deal receives null and the 6 are dropped.
    deal(products.GetGotchaProductInfoEx(originGrade, first->UID), count - limit);
  }
}

}  // namespace pell
