/*
 * Loads the guest table, splits it by type into customers, gift guests and regulars, and prices
 * the active ones. Each GuestData points at its row in rows_, so the lists are rebuilt whenever
 * the rows are. Upgrade costs and margins are computed for activeSet alone, after the wallet has
 * loaded the guests, and stay in the records until a new level or employees' buff calls for
 * another pass.
 */
#include "economy/guests/PellGuestMgr.h"

#include <algorithm>
#include <cmath>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"

namespace pell {

namespace {

constexpr int NormalGift = 0;
constexpr int PremiumGift = 1;

GuestInfo readGuest(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .characterUID = row["characterUID"].asUInt(),
      .name = row["name"].as<TextId>(),
      .iconName = row["iconName"].asString(),
      .type = row["type"].as<GuestType>(),
      .category = row["category"].asInt(1),
      .displayCnt = row["displayCnt"].asInt(1),
      .startMargin = row["startMargin"].asDouble(),
      .marginFactor = row["marginFactor"].asFloat(),
      .startUpgradeCost = row["startUpgradeCost"].asInt(10'000),
      .upgradeFactor = row["upgradeFactor"].asFloat(),
  };
}

std::vector<GuestData> guestsOfType(const std::vector<GuestInfo>& rows, GuestType type) {
  std::vector<GuestData> guests;
  for (const GuestInfo& row : rows) {
    if (row.type == type) guests.push_back({.UID = row.UID, .info = &row});
  }
  return guests;
}

}  // namespace

bool PellGuestMgr::LoadData() {
  // The old pointers go before the guest lists are replaced, so a failed load leaves none behind.
  activeSet.clear();
  const bool parsed = readTable("Table/GuestTable.json", rows_, readGuest);
  normalGuests = guestsOfType(rows_, GuestType::Customer);
  giftGuests = guestsOfType(rows_, GuestType::Gift);
  regularGuests = guestsOfType(rows_, GuestType::Regular);
  if (!parsed) return false;
  wallet().LoadGuests();
  MakeAllUpgradeCost();
  MakeAllMargin();
  return true;
}

void PellGuestMgr::MakeAllUpgradeCost() {
  for (GuestData* guest : activeSet) {
    const GuestInfo& row = *guest->info;
    guest->upgradeCost =
        MakeUpgradeCostByLevel(row.startUpgradeCost, row.upgradeFactor, guest->level);
  }
}

void PellGuestMgr::MakeAllMargin() {
  for (GuestData* guest : activeSet) {
    const GuestInfo& row = *guest->info;
    const double margin = MakeMarginByLevel(row.startMargin, row.marginFactor, guest->level);
    guest->margin = wallet().employeeBuff.raise(margin, BuffKind::ProductMargin);
  }
}

// Multiplies the base by itself, giving base to the power of level: a base of 10,000 costs 10,000
// at level 1 and 1e12 at level 3. The loop stops once the cost is infinite, as more rounds would
// not bring it back.
double PellGuestMgr::MakeUpgradeCostByLevel(double base, float, int level) {
  double cost = base;
  for (int power = 1; power < level && std::isfinite(cost); ++power) cost *= base;
  return cost;
}

bool PellGuestMgr::IsSpecialGiftGuest(unsigned characterUID) const {
  return std::ranges::any_of(rows_, [&](const GuestInfo& row) {
    return row.characterUID == characterUID && row.category == PremiumGift;
  });
}

GuestData* PellGuestMgr::GetGiftGuestData(bool premium) {
  const auto category = [](const GuestData& guest) { return guest.info->category; };
  // The first guest of the category wins, in table order.
  return findRow(giftGuests, category, premium ? PremiumGift : NormalGift);
}

GuestData* PellGuestMgr::GetRegularGuestData(unsigned uid) {
  return findRecord(regularGuests, uid);
}

GuestData* PellGuestMgr::GetNormalGuestData(unsigned uid) { return findRecord(normalGuests, uid); }

const GuestInfo* PellGuestMgr::GetGuestInfo(unsigned uid) const {
  return findRow(rows_, &GuestInfo::UID, uid);
}

}  // namespace pell
