/*
 * Loads the game's constants, passes wallet changes on to the screen and the save files, and turns
 * the staff's buffs into sums and sell times. LoadData spreads one JSON table over the wallet and
 * four managers, then credits the safe box for the time away. News reaches the screen by two
 * routes, the EconomyScreen interface and the callbacks in on_, and detach cuts both at once. When
 * buffs change, their sums have to be made before the margins.
 */
#include "economy/MyStorePlayMainMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/sound/SoundMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Numbers.h"
#include "core/util/Strings.h"
#include "economy/Tables.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/system/Preferences.h"
#include "platform/ZQMgr.h"

namespace pell {

namespace Text {
constexpr TextId GemBuffStarted{11002};
}

namespace {

constexpr std::size_t ProductsOfAThema = 6;

void readConstants(JsonView table, GameInfo& game) {
  game.storeAD_coolTime = table["storeAD_coolTime"].asInt();
  game.storeAD_readyWaitTime = table["storeAD_readyWaitTime"].asInt();
  game.autoDisplayTime = table["autoDisplayTime"].asInt();
  game.mainStoreBuffTime = table["mainStoreBuffTime"].asInt();
  game.managerStoreBuffTime = table["managerStoreBuffTime"].asInt();
  game.managerStoreBufValue = table["managerStoreBufValue"].asFloat();
  game.firstRebirthConditionStage = table["firstRebirthConditionStage"].asUInt();
  game.rebirthConditionStage = table["rebirthConditionStage"].asUInt();
  game.specialRebirthPrice = table["specialRebirthPrice"].asInt();
  game.safeBoxGiveGoldRate = table["safeBoxGiveGoldRate"].asInt();
  game.safeBoxChargeTime = table["safeBoxChargeTime"].asInt();
  game.firstRebirthRewardCash = table["firstRebirthRewardCash"].asInt();
  // This list is filled by push_back, so it is emptied first and a second load can't double it.
  game.regularGuestSetInfo.clear();
  for (JsonView set : table["regularGuestSetInfo"]) {
    game.regularGuestSetInfo.push_back({set[0].as<TextId>(), set[1].asInt()});
  }
  game.regularGuestSetUIDList = table["regularGuestSetUIDList"].asList<std::vector<unsigned>>();
  game.CheckDecoQuestClearCondition = readColumn<unsigned>(table["CheckDecoQuestClearCondition"]);
  game.themaReviewEffectUID = readColumn<unsigned>(table["themaReviewEffectUID"]);
}

void readConstants(JsonView table, GuestMgr& guests) {
  guests.giftGuestCoolTime = table["giftGuestCoolTime"].asInt();
  guests.giftPrimiumGuestAppearCnt = table["giftPrimiumGuestAppearCnt"].asInt();
  guests.regularGuestCoolTime = table["regularGuestCoolTime"].asInt();
}

void readConstants(JsonView table, RewardMgr& gifts) {
  gifts.specialGuestGoldRewardForCM_Rate = table["specialGuestGoldRewardForCM_Rate"].asInt();
  gifts.specialGuestCashRewardForNormal = table["specialGuestCashRewardForNormal"].asInt();
  gifts.specialGuestCashRewardForCM = table["specialGuestCashRewardForCM"].asInt();
  gifts.normalGuestNormalOpenGotchaUID = table["normalGuestNormalOpenGotchaUID"].asUInt();
  gifts.normalGuestCMOpenGotchaUID = table["normalGuestCMOpenGotchaUID"].asUInt();
  gifts.specialGuestNormalOpenGotchaUID = table["specialGuestNormalOpenGotchaUID"].asUInt();
  gifts.specialGuestCMOpenGotchaUID = table["specialGuestCMOpenGotchaUID"].asUInt();
  gifts.specialGuestNormalOpenPrice = table["specialGuestNormalOpenPrice"].asDouble();
  gifts.specialGuestPrimiumOpenPrice = table["specialGuestPrimiumOpenPrice"].asInt();
  gifts.normalGuestRewardTypeRate = readColumn<GiftKind>(table["normalGuestRewardTypeRate"]);
}

void readConstants(JsonView table, ShopMgr& shop) {
  shop.shopBuyGoldRate = table["shopBuyGoldRate"].asFloat();
  shop.shopBuyGemRate = table["shopBuyGemRate"].asFloat();
}

void readConstants(JsonView table, PellProductMgr& products) {
  for (JsonView list : table["newOpenProductUIDList"]) {
    auto uids = list.asList<unsigned>();
    // Brings each row to exactly six entries: a short one is padded with UID 0, a long one loses
    // its tail.
    uids.resize(ProductsOfAThema);
    products.AddOpenProductByThema(std::move(uids));
  }
}

// Calling an empty std::function throws, so a callback nobody set is skipped. The argument types
// are deduced from the callback and from the arguments, and must match exactly to compile.
template <class... Args>
void fire(const std::function<void(Args...)>& callback, Args... args) {
  if (callback) callback(args...);
}

// The enum's number goes out as the reward id, GiftGold as "&rewardid=5", so reordering Video
// would change what is reported.
void sendVideoEvent(const std::string& name, Video video) {
  ZQMgr::getInstance().send73qEvent(name, fmt::format("&rewardid={}", underlying(video)));
}

}  // namespace

// A screen can outlive the hub, so this looks for an existing one and accepts null.
EconomyScreen::~EconomyScreen() {
  if (auto* hub = MyStorePlayMainMgr::findInstance()) hub->detach(*this);
}

// The fraction is dropped before adding: 5 cash and 2.9 make 7. The sum is a double, so it can't
// overflow before saturate brings it into range.
void MyInfo::addCash(double amount) { cash = saturate(cash + std::trunc(amount)); }

MyStorePlayMainMgr::MyStorePlayMainMgr() {
  LoadMyInfo();
  prevWeek = engine::preferences().integer(SaleWeekdayKey);
}

// A missing file returns false before any constant has changed.
bool MyStorePlayMainMgr::LoadData() {
  const JsonFile file("Table/GameDataTable.json");
  if (!file) return false;
  const JsonView table = file.root();
  version = table["version"].asString();
  storeURL = table["storeURL"].asString();
  readConstants(table, *this);
  readConstants(table, GuestMgr::getInstance());
  readConstants(table, RewardMgr::getInstance());
  readConstants(table, ShopMgr::getInstance());
  readConstants(table, PellProductMgr::getInstance());
  safeBoxTicker_.reset();
  // Needs safeBoxChargeTime, so it must follow the constants.
  catchUpSafeBox(false);
  return true;
}

void MyStorePlayMainMgr::Init(EconomyScreen* frame) {
  playFrame = frame;
  GuestMgr::getInstance().EnableGiftGuest(true);
}

// Only the attached screen can detach. If its successor has already called Init, the old screen's
// end leaves the new one and the callbacks alone. Clearing on_ also drops the quest-failure
// callback, while a running quest goes on with noScreen_.
void MyStorePlayMainMgr::detach(const EconomyScreen& frame) {
  if (playFrame != &frame) return;
  playFrame = nullptr;
  on_ = {};
}

// The callback runs before the save, so whatever it changes in the wallet is there when saving
// starts.
void MyStorePlayMainMgr::UpdateMyInfo(double delta) {
  fire(on_.myInfo, delta);
  SaveMyInfo();
}

void MyStorePlayMainMgr::UpdatePellStore() {
  fire(on_.store);
  SaveStores();
}

void MyStorePlayMainMgr::UpdateProductList() {
  fire(on_.productList);
  SaveProducts();
}

void MyStorePlayMainMgr::UpdateEmployeeInfo() { fire(on_.employeeInfo); }
void MyStorePlayMainMgr::UpdateEmployeeList() { fire(on_.employeeList); }
void MyStorePlayMainMgr::GoProductSelectedUI(int category) { fire(on_.product, category); }
void MyStorePlayMainMgr::OnThemaCompleted() { fire(on_.themaCompleted); }

void MyStorePlayMainMgr::OnIsLogin(bool loggedIn) {
  isLogin = loggedIn;
  fire(on_.login, loggedIn);
}

void MyStorePlayMainMgr::StartStoreBuff() {
  screen().StartStoreBUff();
  PellStoreMgr::getInstance().StartStoreBuff(StoreBuff::DoubleIncome);
}

void MyStorePlayMainMgr::StartAdGemBuff(float rate) {
  PellStoreMgr::getInstance().StartStoreBuff(StoreBuff::Gem);
  screen().StartMainStoreBuff();
  gemBuffRate = rate;
  // The rate is a fraction, shown as a percentage: 0.5 reads 50.
  screen().showMessage(fillPlaceholders(localized(Text::GemBuffStarted), {saturate(rate * 100.f)}));
}

// Starts from zero and from each product's table time, never from the last result, so calling it
// again doesn't pile buffs up. Employees whose buff isn't active and buffs not marked as counted
// add nothing.
void MyStorePlayMainMgr::MakeBuffValue() {
  employeeBuff = {};
  for (const EmployeeData* employee : PellEmployeeMgr::getInstance().inFieldList) {
    if (employee->buffState != BuffState::Active) continue;
    const auto& buffs = employee->info->buffInfoList;
    for (int j = 0; j < std::ssize(buffs); ++j) {
      if (buffs[j].counted) employeeBuff[buffs[j].kind] += employee->buffValue(j);
    }
  }
  // Only whole seconds count, and a negative sum counts as 0. With 3.7 seconds off, a product of
  // 10 seconds sells in 7, and one of 2 seconds stops at the minimum of 1.
  const double secondsOff = std::max(std::trunc(employeeBuff[BuffKind::SellTime]), 0.f);
  for (ProductData& product : PellProductMgr::getInstance().products) {
    product.sellTime = std::max(saturate(product.info->sellTime - secondsOff), 1);
  }
}

void MyStorePlayMainMgr::refreshBuffs() {
  MakeBuffValue();
  PellStoreMgr::getInstance().MakeAllMargin();
  PellProductMgr::getInstance().MakeAllMargin();
  PellGuestMgr::getInstance().MakeAllMargin();
}

// Both return a reference to SoundMgr's own flag, so assigning to the result changes the setting
// there.
bool& MyStorePlayMainMgr::isBgmOn() { return SoundMgr::getInstance().isBgmOn; }
bool& MyStorePlayMainMgr::isEffectOn() { return SoundMgr::getInstance().isEffectOn; }

// The level starts at 1, so the first condition holds until one rebirth has been made.
unsigned MyStorePlayMainMgr::GetRebirthConditionStage() const {
  return rebirthLevel >= 2 ? rebirthConditionStage : firstRebirthConditionStage;
}

// The condition's quest must be behind the player: for stage 50 the next quest has to be 51 or
// later, and 50 itself isn't enough.
bool MyStorePlayMainMgr::canRebirth() const {
  return GetRebirthConditionStage() < PellDecoMgr::getInstance().nextQuestUID();
}

// Themes 1 to 3 give 0, 4 and 5 give 1, 6 to 8 give 2, and 9 onwards give 3.
int MyStorePlayMainMgr::GetThemaGradeIndex() const {
  return themaUID < 4 ? 0 : themaUID < 6 ? 1 : themaUID < 9 ? 2 : 3;
}

void MyStorePlayMainMgr::SendVideoBegin(Video video) const { sendVideoEvent("reward", video); }

void MyStorePlayMainMgr::SendVideoComplete(Video video) const {
  sendVideoEvent("rewardsuccess", video);
}

// The level starts at 1 but resets are counted from 0, so level 3 is sent as reset=2.
void MyStorePlayMainMgr::SendDecosComplete(unsigned questUID) const {
  ZQMgr::getInstance().send73qEvent("task",
                                    fmt::format("&reset={}&taskid={}", rebirthLevel - 1, questUID));
}

}  // namespace pell
