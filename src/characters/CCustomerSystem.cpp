/*
 * Two countdowns in Update drive the spawning: one brings a customer or a gift guest, the other a
 * stroller or a passer-by, and the character manager makes the figure. The customer candidates
 * depend on who is in the store, so they are rebuilt before each draw, while the street records
 * are listed once in Initialize. Reset uses the same creation calls to fill the scene at once,
 * then moves each figure that is ready to a random block and starts its tour.
 */
#include "characters/CCustomerSystem.h"

#include <algorithm>

#include "characters/CCharMgr.h"
#include "characters/guests/CCharGuest.h"
#include "characters/guests/StandReach.h"
#include "characters/street/StreetFigures.h"
#include "core/CGameShare.h"
#include "core/data/DataSystem.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "engine/system/Clock.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {
namespace {

constexpr float PreparedStrollSeconds = 15;

CCharMgr& characters() { return CCharMgr::getInstance(); }
const DataSystem& settings() { return DataSystem::getInstance(); }

void addOnce(std::vector<const DataChar*>& list, const DataChar* data) {
  if (data && !contains(list, data)) list.push_back(data);
}

// The figure as a T that can be placed at once; anybody else is sent away again.
template <class T>
T* keepIfReady(CChar* character) {
  auto* figure = dynamic_cast<T*>(character);
  // A figure of the right type that hasn't loaded yet is given up too, so a prepared crowd can
  // turn out smaller than the number of attempts.
  if (figure && figure->loaded()) return figure;
  characters().Delete(character);
  return nullptr;
}

// The index keeps figures prepared within the same second from starting at the same seed.
void reseed(int figure) { srand48(engine::wallClock().seconds() + figure); }

// The overshoot is dropped, so a long step fires once at most: a timer at 0.5 with a step of 3
// fires and restarts at the full delay. Reaching exactly 0 fires as well.
bool countDown(float& timer, float seconds, int delay) {
  timer -= seconds;
  if (timer > 0) return false;
  timer = static_cast<float>(delay);
  return true;
}

}  // namespace

void CCustomerSystem::Initialize() {
  customerTimer_ = static_cast<float>(settings().customerDelay);
  passByTimer_ = static_cast<float>(settings().passbyCustomerDelay);
  MakePassByList();
}

void CCustomerSystem::Destroy() {
  candidates_.clear();
  passByRecords_.clear();
}

void CCustomerSystem::Update(float seconds) {
  if (paused_) return;
  // The countdown restarts even when nobody could be made, so a full store waits a whole delay
  // before the next try.
  if (countDown(customerTimer_, seconds, settings().customerDelay)) CreateGuest();
  if (countDown(passByTimer_, seconds, settings().passbyCustomerDelay)) CreatePassGuest(false);
  UpdateToluTime();
}

void CCustomerSystem::Reset() {
  candidates_.clear();
  MakePreparedCustomer();
  MakePreparedOutSide();
}

CChar* CCustomerSystem::CreateGuest() {
  MakeList();
  if (candidates_.empty()) return nullptr;
  const auto& gifts = GuestMgr::getInstance();
  // A gift guest that is due goes before a customer and isn't held to the customer limit, though
  // an empty candidate list has already ruled out both.
  if (gifts.IsReadyGiftGuest() && gifts.giftGuestCount < gifts.giftPrimiumGuestAppearCnt)
    return createGiftGuest();
  return createCustomer(CGameShare::getInstance().customerLimit);
}

CChar* CCustomerSystem::createCustomer(int limit) {
  if (candidates_.empty() || getCustomerCount() >= limit) return nullptr;
  return characters().Create(randomOf(candidates_)->uid);
}

// The last gift guest of each cycle is the premium one.
CChar* CCustomerSystem::createGiftGuest() {
  auto& gifts = GuestMgr::getInstance();
  gifts.EnableGiftGuest(true);
  // With a giftPrimiumGuestAppearCnt of 3, the counts 0 and 1 bring ordinary guests and 2 brings
  // the premium one and returns to 0. The count moves on even if no guest data is found below.
  const bool premium = gifts.giftCycleCount >= gifts.giftPrimiumGuestAppearCnt - 1;
  gifts.giftCycleCount = premium ? 0 : gifts.giftCycleCount + 1;
  const GuestData* guest = PellGuestMgr::getInstance().GetGiftGuestData(premium);
  return guest ? characters().Create(guest->info->characterUID) : nullptr;
}

CChar* CCustomerSystem::CreateNormalGiftGuest() {
  const GuestData* guest = PellGuestMgr::getInstance().GetGiftGuestData(false);
  if (!guest) return nullptr;
  // Raised before Create, so that takeGiftFlag can already answer while the guest is being made,
  // and only once there is data to make one from.
  giftFlag_ = true;
  return characters().Create(guest->info->characterUID);
}

CChar* CCustomerSystem::CreatePassGuest(bool stroller) {
  if (passByRecords_.empty()) return nullptr;
  const unsigned uid = randomOf(passByRecords_)->uid;
  // False leaves the choice to the draw and doesn't rule a stroller out. Outside Play mode a drawn
  // stroller means nobody comes; it isn't turned into a passer-by.
  stroller = stroller || drawsOdd();
  if (stroller && !CGameMgr::getInstance().isMode(GameMode::Play)) return nullptr;

  const CharType type = stroller ? CharType::Stroller : CharType::PasserBy;
  const int limit = stroller ? settings().guestOutsideLimit : settings().passbyCustomerLimit;
  return characters().countOfType(type) < limit ? characters().Create(uid, type) : nullptr;
}

// Also empty when no block of the field passes the door test, so callers check the result before
// they place anyone.
std::vector<Block> CCustomerSystem::shopFloor() {
  std::vector<Block> blocks;
  if (MakeCanBuyList().empty()) return blocks;
  const auto& share = CGameShare::getInstance();
  for (int x = 0; x < share.fieldWidth; ++x)
    for (int y = 0; y < share.fieldHeight; ++y)
      if (CDecoMgr::getInstance().getDoorInWay({x, y})) blocks.push_back({x, y});
  return blocks;
}

// `blocks` must hold at least one entry. The figure is left idle without a plan, and the caller
// starts it again with gotoTour.
void CCustomerSystem::placeAtRandom(CChar& character, const std::vector<Block>& blocks) {
  character.ClearAi();
  character.setBlockPoint(randomOf(blocks));
  character.setAction(CharAction::Idle);
  character.sort();
  character.setDirection(randomOf(AllDirections));
}

bool CCustomerSystem::MakePreparedCustomer() {
  const auto floor = shopFloor();
  if (floor.empty()) return false;

  // Stays one below the limit to leave room for a newcomer, but tries at least one unless the
  // setting is lower. With a setting of 5, a limit of 8 gives 5, a limit of 4 gives 3 and a limit
  // of 1 gives 1.
  const int count = std::min(std::max(CGameShare::getInstance().customerLimit - 1, 1),
                             settings().countPreparedCustomer);
  for (int i = 0; i < count; ++i) {
    auto* guest = keepIfReady<CCharGuest>(CreateGuest());
    if (!guest) continue;
    reseed(i);
    placeAtRandom(*guest, floor);
    guest->beginVisit();
    // Differing tour times keep the prepared guests from all moving on together.
    guest->gotoTour(static_cast<float>(1 + randomBelow(3)));
  }
  return true;
}

void CCustomerSystem::MakePreparedOutSide() {
  if (!CGameMgr::getInstance().isMode(GameMode::Play)) return;
  std::vector<Block> street;
  for (int index : CCollisionOutSide::getInstance().getWayBlocks())
    street.push_back(OutsideGrid::blockAt(index));
  if (street.empty()) return;

  for (int i = 0; i < std::max(settings().guestOutsideLimit - 1, 1); ++i) {
    // The draw may yield a passer-by here. Whatever isn't a CCharGuestByOutSide is sent away and
    // not replaced.
    auto* stroller = keepIfReady<CCharGuestByOutSide>(CreatePassGuest(false));
    if (!stroller) continue;
    reseed(i);
    placeAtRandom(*stroller, street);
    stroller->gotoTour(PreparedStrollSeconds);
  }
}

int CCustomerSystem::getCustomerCount() const {
  return static_cast<int>(std::ranges::count_if(characters().getCharacters(), [](const auto& one) {
    // The type test must stay first, because the downcast to CCharCustomer relies on it. Customers
    // who have paid no longer take up a place, even while they are still inside.
    return one->getType() == CharType::Customer && one->isInStore() &&
           !static_cast<const CCharCustomer&>(*one).isPaid();
  }));
}

// Starts from the records each time, so what AddList or RemoveList changed lasts only until the
// next call.
void CCustomerSystem::MakeList() {
  candidates_ = characters().getDataList(CharType::Customer);
  std::erase_if(candidates_,
                [](const DataChar* data) { return characters().isInStore(data->uid); });
}

void CCustomerSystem::AddList(const DataChar* data) { addOnce(candidates_, data); }

void CCustomerSystem::MakePassByList() {
  // Not filtered by who is in the store, so a kind that is shopping can also appear on the street.
  passByRecords_ = characters().getDataList(CharType::Customer);
}

void CCustomerSystem::AddPassByList(const DataChar* data) { addOnce(passByRecords_, data); }

void CCustomerSystem::selectCustomer(unsigned uid, bool selected) {
  if (isBuyCustomer(uid)) boughtCustomers_[uid] = selected;
}

bool CCustomerSystem::isSelectCustomer(unsigned uid) const {
  return isBuyCustomer(uid) && boughtCustomers_.at(uid);
}

// Takes no part in the gift guest cycle and uses the fixed limit in place of the player's own.
CChar* CVisitCustomerSystem::CreateGuest() {
  MakeList();
  return createCustomer(getCustomerLimit());
}

bool CVisitCustomerSystem::MakePreparedCustomer() {
  const auto floor = shopFloor();
  if (floor.empty()) return false;
  // A limit of 10 gives nine attempts.
  for (int i = 0; i < getCustomerLimit() - 1; ++i) {
    if (auto* guest = keepIfReady<CCharGuest>(CreateGuest())) {
      placeAtRandom(*guest, floor);
      guest->gotoTour();
    }
  }
  return true;
}

}  // namespace pell
