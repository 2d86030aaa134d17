// The nine save files, each writer beside its reader. A position in an entry is part of the format.
#include <algorithm>
#include <limits>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "economy/saves/SaveFormat.h"
#include "economy/shop/ShopMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {

using namespace save;

namespace {
// The names tie a player's progress to its reader. Under a changed name the existing file would
// not be found and would count as absent.
constexpr std::string_view InfoFile = "MyInfo_save.json";
constexpr std::string_view StoreFile = "MyStore_save.json";
constexpr std::string_view DecoFile = "MyDeco_save.json";
constexpr std::string_view ProductFile = "MyProduct_save.json";
constexpr std::string_view EmployeeFile = "MyEmployee_save.json";
constexpr std::string_view GuestFile = "MyGuest_save.json";
constexpr std::string_view ShopFile = "MyShop_save.json";
constexpr std::string_view AchieveFile = "MyAchieve_save.json";
constexpr std::string_view SigninFile = "MySignin_save.json";

// Size of the active set that `LoadGuests` makes up when no guest is marked as chosen.
constexpr std::size_t GuestsInASet = 6;

// An entry of one element, for lists that only have to name their records. The rest of each
// record's state is saved in the main list of the same file.
template <class Record>
Json::Value uidEntry(const Record* record) {
  return entry(record->info->UID);
}

// Hands `fill` each saved entry with the record of its UID. An entry without one is skipped.
void matchEntries(JsonView saved, auto& records, auto fill) {
  // The loop follows the file, not the records. A record that the file doesn't mention keeps the
  // values it had before, and if a UID occurs twice, `fill` runs twice on the same record.
  for (JsonView e : saved) {
    if (auto* record = findRecord(records, e[0].asUInt())) fill(*record, e);
  }
}
}  // namespace

static void writeMyInfo() {
  const MyInfo& my = wallet();
  Json::Value file;
  // `LoadMyInfo` reads these by position, `gold` as `e[0]` up to `offlineGem` as `e[13]`. A new
  // value belongs at the end, since inserting one would shift the meaning of every later position
  // in existing files.
  file["myInfo"] =
      entry(my.gold, my.gem, my.cash, my.enchantStone, my.themaUID, my.regularGuestSetIndex,
            my.autoDisplayADLevel, my.autoDisplayADPlayCnt, my.gemBuffADLevel, my.gemBuffADPlayCnt,
            my.rebirthLevel, my.safeBoxCount, my.maxThemaUID, my.offlineGem);
  write(InfoFile, file);
}

void MyStorePlayMainMgr::LoadMyInfo() {
  // The wallet isn't built from table rows that could have failed to load, so its writer is
  // allowed without a check, unlike those of the record lists below.
  saves_.allow(writeMyInfo);
  const JsonFile file = read(InfoFile);
  const JsonView e = file.root()["myInfo"];
  // Without a saved array the wallet keeps the values it already holds.
  if (!e.isArray()) return;
  gold = amount(e[0]);
  gem = amount(e[1]);
  // Cash may use the whole range of an int. `count` would cut a saved 250,000,000 down to
  // 100,000,000.
  cash = within(e[2], 0, std::numeric_limits<int>::max());
  enchantStone = amount(e[3]);
  themaUID = count(e[4], 1);
  regularGuestSetIndex = within(e[5], 0, RegularGuestSetCount - 1);
  // Limits the level to what the boost table can have: a saved 70 becomes 50 and a saved 0 becomes
  // 1.
  autoDisplayADLevel = within(e[6], 1, MaxADLevel);
  autoDisplayADPlayCnt = count(e[7]);
  gemBuffADLevel = within(e[8], 1, MaxADLevel);
  gemBuffADPlayCnt = count(e[9]);
  rebirthLevel = count(e[10], 1);
  safeBoxCount = within(e[11], 0, safeBoxCapacity());
  // The current theme is the lower bound, so `themaUID` must be read first. With the current theme
  // at 3, a saved maximum of 1 is raised to 3.
  maxThemaUID = count(e[12], static_cast<int>(themaUID));
  offlineGem = amount(e[13]);
}

static void writeStores() {
  Json::Value file;
  file["stores"] = entries(PellStoreMgr::getInstance().stores, [](const StoreData& store) {
    return entry(store.info->UID, store.level, store.countdown);
  });
  write(StoreFile, file);
}

void MyStorePlayMainMgr::LoadStores() {
  auto& stores = PellStoreMgr::getInstance().stores;
  // An empty list means there are no records to save. Without permission a later `SaveStores` is
  // dropped, and the file on disk keeps the player's progress.
  if (!stores.empty()) saves_.allow(writeStores);
  const JsonFile file = read(StoreFile);
  matchEntries(file.root()["stores"], stores, [](StoreData& store, JsonView e) {
    // The lower bound comes from the store's own row: with a start level of 5, a saved 3 is raised
    // to 5.
    store.level = level(e[1], store.info->startLevel());
    store.countdown = count(e[2]);
  });
}

static void writeDecos() {
  // The file holds the quests of the current theme only. The first write after a change of theme
  // therefore replaces those of the theme before.
  const DecoThemaInfo* thema = PellDecoMgr::getInstance().currentThema();
  if (!thema) return;
  Json::Value file;
  file["decos"] = entries(thema->quests, [](const DecoQuestData& quest) {
    return entry(quest.UID, quest.cleared ? 1 : 0, quest.builtCount);
  });
  write(DecoFile, file);
}

void MyStorePlayMainMgr::LoadDecos() {
  PellDecoMgr& decos = PellDecoMgr::getInstance();
  if (decos.themas.empty()) return;
  // The wallet was read before anybody knew how many themes there are.
  const unsigned lastThema = std::ranges::max_element(decos.themas, {}, &DecoThemaInfo::UID)->UID;
  // Both theme numbers are held to the highest UID in the table: with a highest UID of 4, a saved
  // 9 becomes 4. The inner `max` keeps the limit at 1 or more.
  themaUID = std::min(themaUID, std::max(lastThema, 1u));
  maxThemaUID = std::min(maxThemaUID, std::max(lastThema, 1u));
  DecoThemaInfo* thema = decos.currentThema();
  if (!thema) return;

  saves_.allow(writeDecos);
  const JsonFile file = read(DecoFile);
  matchEntries(file.root()["decos"], thema->quests, [](DecoQuestData& quest, JsonView e) {
    quest.cleared = e[1].asInt() > 0;
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // inside `within` doesn't permit.
    quest.builtCount = within(e[2], 0, std::max(quest.info->buildSteps, 0));
  });
}

static void writeProducts() {
  const PellProductMgr& products = PellProductMgr::getInstance();
  Json::Value file;
  file["products"] = entries(products.products, [](const ProductData& p) {
    return entry(p.info->UID, p.level, p.grade, p.exp, p.countdown, p.stock, p.keptFlag, p.owned);
  });
  // Saved apart from the products' own state, as bare UIDs in display order. The order survives a
  // reload because the reader adds them in the order of the file.
  file["displayProducts"] = entries(products.displayList, uidEntry<ProductData>);
  write(ProductFile, file);
}

void MyStorePlayMainMgr::LoadProducts() {
  PellProductMgr& products = PellProductMgr::getInstance();
  if (!products.products.empty()) saves_.allow(writeProducts);
  const JsonFile file = read(ProductFile);
  // With no file there is no saved display either, so the list is left to `SetDisplayProductList`
  // and the products keep their present state.
  if (!file) return products.SetDisplayProductList();

  matchEntries(file.root()["products"], products.products, [](ProductData& product, JsonView e) {
    product.level = level(e[1], 1);
    product.grade = within(e[2], 1, MaxProductGrade);
    product.exp = count(e[3]);
    product.countdown = count(e[4]);
    product.stock = count(e[5]);
    product.keptFlag = e[6].asInt();
    product.owned = count(e[7]);
  });
  // Emptied first, so that the display holds what the file names and nothing left from before. The
  // products already have their saved grade and stock when they are added again.
  products.ClearDisplayProductList();
  matchEntries(file.root()["displayProducts"], products.products,
               [&](ProductData& product, JsonView) { products.AddDisplayProduct(&product); });
}

static void writeEmployees() {
  const PellEmployeeMgr& staff = PellEmployeeMgr::getInstance();
  Json::Value file;
  file["employees"] = entries(staff.employees, [](const EmployeeData& e) {
    return entry(e.UID, e.activeLeft, e.coolLeft, underlying(e.buffState), e.checkDecoSID, e.grade,
                 e.level, e.owned);
  });
  file["fieldEmployees"] = entries(staff.inFieldList, uidEntry<EmployeeData>);
  write(EmployeeFile, file);
}

void MyStorePlayMainMgr::LoadEmployees() {
  PellEmployeeMgr& staff = PellEmployeeMgr::getInstance();
  if (!staff.employees.empty()) saves_.allow(writeEmployees);
  const JsonFile file = read(EmployeeFile);
  if (!file) return;
  matchEntries(file.root()["employees"], staff.employees, [](EmployeeData& employee, JsonView e) {
    employee.activeLeft = count(e[1]);
    employee.coolLeft = count(e[2]);
    // Clamped as a number before the cast, so a damaged entry can't yield a state beyond
    // `Cooling`.
    employee.buffState = BuffState(within(e[3], 0, underlying(BuffState::Cooling)));
    employee.checkDecoSID = e[4].asUInt();
    employee.grade = within(e[5], 1, MaxEmployeeGrade);
    employee.level = within(e[6], 1, MaxEmployeeLevel);
    employee.owned = e[7].asBool();
  });
  // The staff in the field are passed on as a column of UIDs, after the loop has restored the
  // employees themselves.
  staff.LoadInFieldEmployeeData(readColumn<unsigned>(file.root()["fieldEmployees"]));
}

static void writeGuests() {
  Json::Value file;
  file["regularGuests"] =
      entries(PellGuestMgr::getInstance().regularGuests,
              [](const GuestData& g) { return entry(g.UID, g.level, g.inSet); });
  // These entries carry no UID. The position in the array is the index of the guest set, so the
  // sets must keep their order.
  file["regularBuyGuests"] = entries(GuestMgr::getInstance().regularGuestSetBought, entry<bool>);
  write(GuestFile, file);
}

void MyStorePlayMainMgr::LoadGuests() {
  PellGuestMgr& guests = PellGuestMgr::getInstance();
  if (!guests.regularGuests.empty()) saves_.allow(writeGuests);
  const JsonFile file = read(GuestFile);
  matchEntries(file.root()["regularGuests"], guests.regularGuests,
               [](GuestData& guest, JsonView e) {
                 guest.level = count(e[1], 1);
                 guest.inSet = e[2].asBool();
               });
  auto& bought = GuestMgr::getInstance().regularGuestSetBought;
  for (std::size_t set = 0; set < bought.size(); ++set) {
    // The present flag is the fallback, so a set for which the file has no value stays as it was.
    bought[set] = file.root()["regularBuyGuests"][set][0].asBool(bought[set]);
  }

  // Has to be worked out after the saved flags are in and before the loop below changes them.
  const bool noneChosen = std::ranges::none_of(guests.regularGuests, &GuestData::inSet);
  // `activeSet` holds pointers to the guests and is rebuilt from their `inSet` flags, so the two
  // agree after a load.
  guests.activeSet.clear();
  for (GuestData& guest : guests.regularGuests) {
    // The set grows as the loop runs. With none chosen, the first six guests see sizes 0 to 5 and
    // join, and the seventh sees 6 and stays out. Saved choices are taken as they are, without a
    // limit of six.
    if (noneChosen) guest.inSet = guests.activeSet.size() < GuestsInASet;
    if (guest.inSet) guests.activeSet.push_back(&guest);
  }
}

static void writeShop() {
  const MyShopInfo& shop = ShopMgr::getInstance();
  Json::Value file;
  file["specialItem"] = entry(shop.autoDisplayItemCnt, shop.gemBuffItemCnt);
  // Box counts are plain numbers, not arrays. The lambda is needed because `field` is overloaded
  // and its bare name can't be deduced as a template argument.
  file["haveItemCnt"] = entries(shop.haveItemCnt, [](int boxes) { return field(boxes); });
  file["saleProductInfo"] = entries(shop.saleSlots, [](const SaleSlot& slot) {
    return entry(slot.productUID, slot.stock, slot.maxStock, slot.price);
  });
  write(ShopFile, file);
}

void MyStorePlayMainMgr::LoadShop() {
  MyShopInfo& shop = ShopMgr::getInstance();
  // `ShopMgr::LoadData` gets here only after both of its tables have been read, so no further
  // check comes before the permission.
  saves_.allow(writeShop);
  const JsonFile file = read(ShopFile);
  if (!file) return;
  shop.autoDisplayItemCnt = count(file.root()["specialItem"][0]);
  shop.gemBuffItemCnt = count(file.root()["specialItem"][1]);
  for (std::size_t i = 0; i < shop.haveItemCnt.size(); ++i) {
    shop.haveItemCnt[i] = count(file.root()["haveItemCnt"][i]);
  }
  for (std::size_t i = 0; i < shop.saleSlots.size(); ++i) {
    const JsonView e = file.root()["saleProductInfo"][i];
    // The order matches `writeShop`: product, stock, full stock, price. A UID of 0 in the first
    // slot makes `SetSaleProduct` stock the slots even if the weekday hasn't changed.
    shop.saleSlots[i] = {e[0].asUInt(), count(e[1]), count(e[2]), count(e[3])};
  }
}

static void writeAchievements() {
  Json::Value file;
  file["achieves"] = entries(AchievementMgr::getInstance().achieves, [](const AchieveData& a) {
    return entry(a.info->UID, a.completed, a.rewarded, a.progress);
  });
  write(AchieveFile, file);
}

void MyStorePlayMainMgr::LoadAchievement() {
  auto& achieves = AchievementMgr::getInstance().achieves;
  if (!achieves.empty()) saves_.allow(writeAchievements);
  const JsonFile file = read(AchieveFile);
  matchEntries(file.root()["achieves"], achieves, [](AchieveData& achieve, JsonView e) {
    achieve.completed = e[1].asBool();
    achieve.rewarded = e[2].asBool();
    // Progress is read as a double with a floor of zero, and so isn't held to the upper limit that
    // `count` sets.
    achieve.progress = amount(e[3]);
  });
}

static void writeSignins() {
  Json::Value file;
  file["signins"] = entries(SigninMgr::getInstance().signins, [](const SigninData& day) {
    return entry(day.info->UID, day.signedDay, day.isSigned);
  });
  write(SigninFile, file);
}

void MyStorePlayMainMgr::LoadSignin() {
  auto& signins = SigninMgr::getInstance().signins;
  if (!signins.empty()) saves_.allow(writeSignins);
  const JsonFile file = read(SigninFile);
  matchEntries(file.root()["signins"], signins, [](SigninData& day, JsonView e) {
    // Taken without a range, since it is only compared for equality with the current day of the
    // year.
    day.signedDay = e[1].asInt();
    day.isSigned = e[2].asBool();
  });
}

// This and the functions below only ask for a save. The queue knows a file by its writer's
// address, so each must pass the same function that its loader allowed. The write happens at once,
// or at the release while the queue is held.
void MyStorePlayMainMgr::SaveMyInfo() { saves_.request(writeMyInfo); }
void MyStorePlayMainMgr::SaveStores() { saves_.request(writeStores); }
void MyStorePlayMainMgr::SaveDecos() { saves_.request(writeDecos); }
void MyStorePlayMainMgr::SaveProducts() { saves_.request(writeProducts); }
void MyStorePlayMainMgr::SaveEmployees() { saves_.request(writeEmployees); }
void MyStorePlayMainMgr::SaveGuests() { saves_.request(writeGuests); }
void MyStorePlayMainMgr::SaveShop() { saves_.request(writeShop); }
void MyStorePlayMainMgr::SaveAchievement() { saves_.request(writeAchievements); }
void MyStorePlayMainMgr::SaveSignin() { saves_.request(writeSignins); }

}  // namespace pell
