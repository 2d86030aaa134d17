/*
 * Works out which purchase, promotion or staff change does most for the income, reading the game's
 * state without changing it. Incomes are estimated per second from levels, skills and stands, and
 * a possible purchase becomes an offer with a price and a gain, which is a fraction of the present
 * income. Investments are gathered from stores, staff and regulars, dropped if they are out of
 * reach or wouldn't pay off, and the best gain per price wins. Promotions are compared by merit
 * instead, and tried out on copies. An offer's row is an index into the list it came from, so it
 * holds only while that list stays as it is.
 */
#include "autoplay/Appraisal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/stores/PellStoreMgr.h"

namespace pell::autoplay {
namespace {

// Levels are bought in batches that lift an income by this much; less isn't worth the errand.
constexpr double NoticeableGain = 0.04;
// Gems become gold only through product levels, whose price keeps rising, and only later.
constexpr double GoldGainPerGemGain = 0.35;
// Hiring is rated at a flat 30 percent, whoever the employee is.
constexpr double HireGain = 0.3;
constexpr int BuildsLookedAhead = 5;
// An offer may cost the gold in hand plus what 300 seconds of average income bring.
constexpr double LongestSavingSeconds = 300;
constexpr double SecondsToCatchUp = 60;

std::vector<StoreData>& stores() { return PellStoreMgr::getInstance().stores; }

double baseRate(const ProductData& product) {
  return product.startMargin() / product.info->sellTime;
}

// The level may be a fraction, since levelReachedWith gives such levels.
double rateAt(const ProductData& product, double level) {
  return marginAtLevel(baseRate(product), product.marginFactor(), level);
}

double baseRate(const StoreData& store) { return store.info->startMargin / store.info->questTime; }

// Skills and decoration bonuses are left out. Products without a stand sell nothing and add
// nothing.
double displayedRate() {
  double rate = 0;
  for (const ProductData* product : catalogue().displayList) {
    if (hasStand(*product)) rate += rateAt(*product, product->level);
  }
  return rate;
}

// The share of the time in which a skill works, if it is used whenever it is ready.
double dutyOf(const EmployeeData& employee) {
  const EmployeeInfo& info = *employee.info;
  // A skill that works for 30 seconds and rests for 90 has a duty of 30 / 120 = 0.25. The factor
  // 1.0 keeps the division from being done in whole numbers.
  return 1.0 * info.buffActiveTime / (info.buffActiveTime + info.buffCoolTime);
}

// Gold a second from full shelves, when each skill works for its share of the time.
double incomeWith(const std::function<double(const EmployeeData&)>& shareOf) {
  EmployeeBuffs buffs;
  for (const EmployeeData* employee : staff().inFieldList) {
    // The counter i runs along with the list because buffValue takes the position of a skill, not
    // its kind.
    for (int i = 0; const EmployeeBuffInfo& buff : employee->info->buffInfoList)
      buffs[buff.kind] += static_cast<float>(employee->buffValue(i++) * shareOf(*employee));
  }
  double rate = 0;
  for (const ProductData* product : catalogue().displayList) {
    if (!hasStand(*product)) continue;
    const double usual = product->info->sellTime;
    // A shorter sale time raises the rate in proportion: 10 seconds cut by 2 give 10 / 8 = 1.25
    // times as much. The floor of one second keeps the divisor positive however strong the skills
    // are.
    rate +=
        rateAt(*product, product->level) * usual / std::max(usual - buffs[BuffKind::SellTime], 1.0);
  }
  return buffs.raise(rate, BuffKind::ProductMargin) * (1 + wallet().decoBuff / 100);
}

double levelReachedWith(double money, double cost, double level) {
  // Solves for the level at which the money runs out, when the step up from level k costs k times
  // the base cost. With 600 to spend, a cost of 100 and level 1, the root of 0.25 + 12 is 3.5, so
  // level 4 is reached: 100 + 200 + 300 = 600.
  return 0.5 + std::sqrt((level - 0.5) * (level - 0.5) + 2 * money / cost);
}

Offer levelsOffer(Deed deed, std::size_t row, double level, double cost, double gainPerLevel) {
  // A gain of 0.015 a level needs 0.04 / 0.015 = 2.67, so 3 levels are offered for a gain of
  // 0.045. The gain per level must be above zero, as it is the divisor.
  const double levels = std::ceil(NoticeableGain / gainPerLevel);
  return {deed, row, costOfLevels(cost, level, levels), levels * gainPerLevel, levels};
}

std::optional<Offer> bestBargain(const std::vector<Offer>& offers) {
  // The maximum of an empty range is undefined, so having no offers is answered first.
  if (offers.empty()) return std::nullopt;
  return std::ranges::max(offers, {}, [](const Offer& offer) { return offer.gain / offer.price; });
}

// The gold of the next few builds. A task that is out of reach makes any price worth paying.
double goldAhead() {
  const DecoQuestData* inHand = questInHand();
  // The task's whole time limit is compared with its goal. With an infinite sum ahead,
  // bestInvestment lets through any affordable offer that has a gain.
  if (inHand && inHand->info->isTimed() &&
      takingsWithin(inHand->info->timeLimit) < inHand->info->goalGold) {
    return std::numeric_limits<double>::infinity();
  }
  double gold = 0;
  int builds = 0;
  const unsigned next = decoration().nextQuestUID();
  for (const DecoThemaInfo& theme : decoration().themas) {
    for (const DecoQuestInfo& quest : theme.decos) {
      // Quests before the next one are already behind the player, and those that build nothing
      // need no gold here.
      if (quest.UID < next || !quest.isBuild()) continue;
      gold += quest.stepGold * quest.buildSteps;
      // Counting stops at the fifth build. If fewer remain, their sum is returned, and with none
      // left it is 0, so no investment pays off.
      if (++builds == BuildsLookedAhead) return gold;
    }
  }
  return gold;
}

void addStoreOffers(std::vector<Offer>& offers) {
  const double gems = gemsPerSecond();
  for (std::size_t row = 0; const StoreData& store : stores()) {
    const StoreInfo& info = *store.info;
    if (!store.isOpen()) {
      // A new store is opened for the sake of its cheap levels.
      const double level = levelReachedWith(info.openGold, info.startUpgradeCost, 1);
      // The level supposes that the opening price is spent once more on upgrades. Halving the gain
      // sets it against both sums, although the offer's price is the opening alone.
      const double gain = marginAtLevel(baseRate(store), info.marginFactor, level) / gems;
      offers.push_back({Deed::StoreOpened, row, info.openGold, gain * GoldGainPerGemGain / 2});
      // The first closed store ends the search, so the ones after it aren't considered yet.
      return;
    }
    offers.push_back(levelsOffer(Deed::StoreLevels, row++, store.level, info.startUpgradeCost,
                                 baseRate(store) * info.marginFactor / gems));
    // The batch size was settled on the gain in gems. The gain is turned into its worth in gold
    // only now, so that it compares with the other offers.
    offers.back().gain *= GoldGainPerGemGain;
  }
}

// The fraction that an employee's skill adds to the income, averaged over its rest.
double skillGain(const EmployeeData& employee, int level) {
  const EmployeeInfo& info = *employee.info;
  double percent = 0;
  for (int i = 0; i < std::ssize(info.buffInfoList); ++i) {
    const double value = info.buffValue(i, level, employee.grade);
    // Other kinds of skill, such as a shorter sale time, add nothing to this estimate.
    if (info.buffInfoList[i].kind == BuffKind::ProductMargin) percent += value;
    if (info.buffInfoList[i].kind == BuffKind::StoreMargin) percent += value * GoldGainPerGemGain;
  }
  // A product margin skill of 40 percent with a duty of 0.25 adds 0.4 * 0.25 = 0.1.
  return percent / 100 * dutyOf(employee);
}

void addStaffOffers(std::vector<Offer>& offers) {
  // The team's skills add up on top of a plain income of 1. A level that adds 0.05 to a team of
  // 1.25 therefore lifts the income by 0.05 / 1.25 = 0.04.
  double team = 1;
  for (const EmployeeData* employee : staff().inFieldList)
    team += skillGain(*employee, employee->level);
  for (std::size_t row = 0; const EmployeeData& employee : staff().employees) {
    if (!employee.owned && employee.info->openThemaUID <= wallet().maxThemaUID) {
      offers.push_back({Deed::Hire, row, employee.info->openPrice, HireGain});
    } else if (employee.inField && employee.level < MaxEmployeeLevel) {
      const double gain =
          skillGain(employee, employee.level + 1) - skillGain(employee, employee.level);
      offers.push_back({Deed::StaffLevel, row, employee.levelCost(), gain / team});
    }
    // The row moves on for employees without an offer too, or later offers would point at the
    // wrong person.
    ++row;
  }
}

void addRegularOffers(std::vector<Offer>& offers) {
  const auto& regulars = PellGuestMgr::getInstance().activeSet;
  // This is the income between two visits of a regular, against which the extra gold of one visit
  // is measured.
  const double betweenCalls = displayedRate() * GuestMgr::getInstance().regularGuestCoolTime;
  for (std::size_t row = 0; row < regulars.size(); ++row) {
    const GuestInfo& info = *regulars[row]->info;
    const ProductData* product = catalogue().GetDisplayProductData(info.category);
    // A regular whose category isn't on display has nothing to buy, so a level for them would
    // bring nothing.
    if (!product) continue;
    const double sale = rateAt(*product, product->level) * product->info->sellTime;
    // One more level adds this much to a visit: the gold of one sale, times the goods taken, times
    // the step in the regular's margin in percent.
    const double more = sale * info.displayCnt * info.startMargin * info.marginFactor / 100;
    offers.push_back({Deed::RegularLevel, row, regulars[row]->upgradeCost, more / betweenCalls});
  }
}

// With the gems shared out well, the income is the root of the sum of the displayed products'
// merits.
double merit(const ProductData& product) {
  // The rate is squared because the income grows with the root of the gems spent. Doubling the
  // rate is worth as much as a quarter of the upgrade cost.
  return std::pow(baseRate(product) * product.marginFactor(), 2) / product.info->startUpgradeCost;
}

using Merits = std::array<double, Category::Etc + 1>;

Merits bestMerits(const std::vector<ProductData>& products) {
  // A category without an owned product stays at zero, so the first product there has nothing to
  // beat.
  Merits best{};
  for (const ProductData& product : products) {
    double& entry = best[product.info->category];
    if (product.isOwned()) entry = std::max(entry, merit(product));
  }
  return best;
}

// Gives a copy of a product its next star, and answers the price in stones.
double promote(ProductData& copy) {
  // The step is looked up by the grade before the increment. The argument itself is changed, so a
  // caller must pass a copy and not a row of the catalogue.
  const EnchantProductInfo& step = *catalogue().GetEnchantProductInfo(copy.grade++);
  copy.exp -= static_cast<int>(step.expFor(*copy.info));
  return step.costFor(*copy.info);
}

// A newcomer may need several stars to overtake the best of its category.
ProductData* bestPromotionAmong(std::vector<ProductData>& products, double stones) {
  const Merits toBeat = bestMerits(products);
  ProductData* best = nullptr;
  // Starting at zero rules out promotions that leave a product behind the best of its category,
  // because their value per stone is not positive.
  double bestPerStone = 0;
  for (ProductData& product : products) {
    ProductData copy = product;
    // Stars are added to the trial copy as long as its experience lasts, and the price adds up. If
    // the best merit is 100 and two stars lift a newcomer from 60 to 90 and then 135, the first
    // star scores below zero but both together score 35 over their joint price.
    for (double price = 0; copy.isOwned() && catalogue().hasExpToPromote(copy);) {
      price += promote(copy);
      const double perStone = (merit(copy) - toBeat[copy.info->category]) / price;
      if (price > stones || perStone <= bestPerStone) continue;
      // The answer names the product, not the number of stars. After one star the rest of the way
      // costs less, so asking again favours the same product.
      best = &product;
      bestPerStone = perStone;
    }
  }
  return best;
}

}  // namespace

const DecoQuestData* questInHand() {
  // The first quest not yet cleared in the current theme is the one in hand. Callers must allow
  // for null when there is none.
  return findRow(decoration().currentThema()->quests, &DecoQuestData::cleared, false);
}

bool hasStand(const ProductData& product) {
  return decoration().GetDisplayDecoCount(product.info->category) > 0;
}

double averageIncome() { return incomeWith(dutyOf); }

double gemsPerSecond() {
  double gems = 0;
  for (const StoreData& store : stores()) {
    // Closed stores earn no gems, whatever their level says.
    if (store.isOpen())
      gems += marginAtLevel(baseRate(store), store.info->marginFactor, store.level);
  }
  return gems;
}

double takingsWithin(int seconds) {
  constexpr double LostToRestocking = 0.08;
  // A skill or boost counts for the part of the period it still covers: 15 seconds left of 60 give
  // 0.25, and 90 left give 1. Later uses of a skill aren't counted, so the estimate leans low.
  const auto shareOf = [&](int secondsLeft) { return std::min(1.0 * secondsLeft / seconds, 1.0); };
  const double income =
      incomeWith([&](const EmployeeData& employee) { return shareOf(employee.activeLeft); });
  const double boost =
      wallet().gemBuffRate * shareOf(PellStoreMgr::getInstance().gemBuff.secondsLeft);
  // At 100 gold a second for 60 seconds with a boost of 0.5 this gives 100 * 60 * 1.5 * 0.92 =
  // 8280.
  return income * seconds * (1 + boost) * (1 - LostToRestocking);
}

std::optional<Offer> bestInvestment() {
  std::vector<Offer> offers;
  addStoreOffers(offers);
  addStaffOffers(offers);
  addRegularOffers(offers);
  const double ahead = goldAhead();
  const double withinReach = wallet().gold + averageIncome() * LongestSavingSeconds;
  std::erase_if(offers, [&](const Offer& offer) {
    // A gain g saves g / (1 + g) of the gold ahead: with 10000 ahead and a gain of 0.25, a price
    // below 2000 pays off. The comparison is negated so that an infinite sum times a zero gain,
    // which is not a number, drops the offer too.
    return offer.price > withinReach || !(offer.price < ahead * offer.gain / (1 + offer.gain));
  });
  return bestBargain(offers);
}

std::optional<Offer> bestProductLevels() {
  std::vector<Offer> offers;
  const double total = displayedRate();
  for (std::size_t row = 0; row < catalogue().displayList.size(); ++row) {
    const ProductData* product = catalogue().displayList[row];
    // Skipped products keep their place in the numbering, so the row remains an index into the
    // display list.
    if (!hasStand(*product)) continue;
    offers.push_back(levelsOffer(Deed::ProductLevels, row, product->level,
                                 product->info->startUpgradeCost,
                                 baseRate(*product) * product->marginFactor() / total));
  }
  // Neither price nor savings are checked here, so the caller may get an offer that it can't pay
  // for yet.
  return bestBargain(offers);
}

ProductData* bestPromotion(double stones) {
  return bestPromotionAmong(catalogue().products, stones);
}

ProductData* betterThan(const ProductData& displayed) {
  const double gems = wallet().gem + gemsPerSecond() * SecondsToCatchUp;
  // Each product is judged as if it alone received the gems in hand and those of the next minute.
  const auto prospect = [&](const ProductData* product) {
    return rateAt(*product,
                  levelReachedWith(gems, product->info->startUpgradeCost, product->level));
  };
  // The displayed product must be owned, so that the list has at least one entry; the maximum of
  // an empty range is undefined.
  ProductData* best = std::ranges::max(catalogue().ownedProducts(displayed.info->category), {},
                                       [](const ProductData* product) { return merit(*product); });
  // The better product is worth a dip, and is never swapped out again.
  constexpr double BearableDip = 0.6;
  // The merit must be strictly higher, which also rules out the displayed product itself. If that
  // one would reach a rate of 100, the better one must reach more than 60.
  const bool worthIt =
      merit(*best) > merit(displayed) && prospect(best) > prospect(&displayed) * BearableDip;
  return worthIt ? best : nullptr;
}

double promotionFactor(double stones) {
  const auto strength = [](const std::vector<ProductData>& products) {
    double sum = 0;
    for (const double entry : bestMerits(products)) sum += entry;
    return std::sqrt(sum);
  };
  // The promotions are played through on a copy of the whole list, one star at a time, until no
  // affordable one helps.
  std::vector<ProductData> promoted = catalogue().products;
  while (ProductData* next = bestPromotionAmong(promoted, stones)) stones -= promote(*next);
  // The root turns merits into income: a sum that grows from 100 to 144 gives a factor of 12 / 10
  // = 1.2. With nothing to promote the factor is 1.
  return strength(promoted) / strength(catalogue().products);
}

// The later an employee joins, the better their skill.
EmployeeData* bestBenched() {
  const auto& atWork = staff().inFieldList;
  const bool counterFree = staff().GetEmptyCheckOutDecoSID() != 0;
  for (auto each = staff().employees.rbegin(); each != staff().employees.rend(); ++each) {
    EmployeeData& employee = *each;
    if (!employee.owned || employee.inField) continue;
    // With a free counter any idle employee will do; otherwise the newcomer must outrank the
    // weakest at work. The check for an empty list comes first because weakestAtWork has no valid
    // index to give then.
    if (counterFree || (!atWork.empty() && employee.UID > atWork[weakestAtWork()]->UID))
      return &employee;
  }
  return nullptr;
}

std::size_t weakestAtWork() {
  const auto& atWork = staff().inFieldList;
  // The lowest UID counts as the weakest. The answer is a position in the list at work, not a UID,
  // and for an empty list it is 0, which must not be used as an index.
  return std::ranges::min_element(atWork, {}, &EmployeeData::UID) - atWork.begin();
}

}  // namespace pell::autoplay
