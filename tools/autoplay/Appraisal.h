// The automatic player's sums: what it earns, and what is worth buying next. It only reads the
// game, and only figures that the screens show.
#pragma once

#include <optional>

#include "autoplay/Logbook.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell::autoplay {

inline PellDecoMgr& decoration() { return PellDecoMgr::getInstance(); }
inline PellProductMgr& catalogue() { return PellProductMgr::getInstance(); }
inline PellEmployeeMgr& staff() { return PellEmployeeMgr::getInstance(); }

// None in a finished theme.
const DecoQuestData* questInHand();

// A product stays on display when a new store has no stand for it yet.
bool hasStand(const ProductData& product);

// Gold a second from full shelves, averaged over the staff's skills and rests.
double averageIncome();
double gemsPerSecond();
// What the next `seconds` should bring in, with the buffs that last that long.
double takingsWithin(int seconds);

struct Offer {
  Deed deed{};
  std::size_t row = 0;  // in its tab's list
  double price = 0;
  double gain = 0;  // the fraction by which it lifts the income
  double levels = 1;
};

// The best use of gold beside the quest, if any pays for itself within the next few builds.
std::optional<Offer> bestInvestment();
// The best use of gems.
std::optional<Offer> bestProductLevels();
// The best use of `stones` among the products that have the cards for another star.
ProductData* bestPromotion(double stones);
// A product that would soon earn more than the one on display.
ProductData* betterThan(const ProductData& displayed);
// How many times more the products would earn after spending `stones` on their stars.
double promotionFactor(double stones);

// Who should be at a counter and isn't.
EmployeeData* bestBenched();
// The place, among those at work, of the one who should make room.
std::size_t weakestAtWork();

}  // namespace pell::autoplay
