/*
 * Builds one item from its JSON record and answers for a grade. Numbers such as prices are
 * searched by the grade written in their row, while icons and sprites are taken by position. A new
 * or reset item is at grade 0, so until SetGrade is called the getters without a grade look up
 * grade 0.
 */
#include "core/data/licence/DataItem.h"

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"

namespace pell {
namespace {

constexpr int HighestGrade = 5;
constexpr int ShortestBreak = 1800;

// Grade 1 is at index 0. The subtraction is done in long long, so even the lowest int can't
// overflow.
template <class T>
const T* entryOfGrade(const std::vector<T>& entries, int grade) {
  return findEntry(entries, grade - 1LL);
}

DataItemSprite spritesOf(JsonView json) { return {json.asList<std::vector<std::string>>()}; }

}  // namespace

// Element 7 of the row is skipped, so upgradeRecovery comes from element 8.
DataItemGrade::DataItemGrade(const JsonView& json)
    : grade(json[0].asInt()),
      priceCash(json[1].asInt()),
      priceCoin(json[2].asInt()),
      revenueCoin(json[3].asInt()),
      exp(json[4].asInt()),
      stock(json[5].asInt()),
      enchantSmile(json[6].asInt()),
      upgradeRecovery(json[8].asInt()) {}

const std::string* DataItemIcon::GetIcon(int grade) const { return entryOfGrade(names, grade); }

const std::string* DataItemSprite::GetSprite(int grade, int column) const {
  const auto* row = entryOfGrade(rows, grade);
  return row ? findEntry(*row, column) : nullptr;
}

std::vector<std::string> DataItemSprite::GetSprites(int grade) const {
  const auto* row = entryOfGrade(rows, grade);
  return row ? *row : std::vector<std::string>();
}

DataItem::DataItem(const JsonView& json)
    : uid(json["item"][0].asUInt()),
      name(json["item"][1].asString()),
      goodsType(json["item"][2].asUInt()),
      energy(json["item"][3].asInt()),
      element4(json["item"][4].asFloat()),
      element5(json["item"][5].asBool()),
      element6(json["item"][6].asInt()),
      cookGroup(json["item"][7].asInt()),
      kind(json["item"][8].asString()),
      breakTime(json["item"][9].asInt()),
      element10(json["item"][10].asInt()),
      element11(json["item"][11].asInt()),
      element12(json["item"][12].asInt()),
      maxGrade(json["max_grade"].asInt()),
      grades_(json["grade"].asList<DataItemGrade>()),
      icons_{json["icon"].asList<std::string>()},
      shopIcons_{json["shop"].asList<std::string>()},
      frontSprites_(spritesOf(json["img"])) {
  if (json.has("img-back")) backSprites_ = spritesOf(json["img-back"]);
  if (json.has("report")) report.emplace(json["report"]);
  if (json.has("unlock")) {
    // The optional must hold a value before its array can be written.
    unlock = DataItemUnlock{};
    for (std::size_t i = 0; i < unlock->values.size(); ++i)
      unlock->values[i] = json["unlock"][i].asInt64();
  }
}

const DataItemGrade* DataItem::GetGradeData(int grade) const {
  return findRow(grades_, &DataItemGrade::grade, grade);
}

// The member pointer chooses the column. GetPriceCoin() at grade 2 reads priceCoin from the row
// whose grade is 2.
int DataItem::of(Grade grade, int DataItemGrade::*value) const {
  const DataItemGrade* row = GetGradeData(grade.value_or(grade_));
  return row ? row->*value : 0;
}

// The stock is twice the table's number, so 30 gives 60. It is doubled as a double to keep a large
// number from overflowing an int before it is saturated.
int DataItem::GetStock(Grade grade) const {
  return saturate(2.0 * of(grade, &DataItemGrade::stock));
}

int DataItem::GetGrade(int revenueCoin) const {
  const DataItemGrade* row = findRow(grades_, &DataItemGrade::revenueCoin, revenueCoin);
  return row ? row->grade : 1;
}

// Capping before the addition keeps the result at 5 or less: 3 gives 4, and both 4 and 5 give 5.
int DataItem::GetNextGrade() const { return std::min(grade_, HighestGrade - 1) + 1; }

int DataItem::GetBreakTime() const { return std::max(breakTime, ShortestBreak); }

// The back is used when it is asked for and present; otherwise the front stands in.
const DataItemSprite& DataItem::sprites(bool front) const {
  return !front && backSprites_ ? *backSprites_ : frontSprites_;
}

std::string DataItem::GetSprite(int grade, int column, bool front) const {
  const std::string* sprite = sprites(front).GetSprite(grade, column);
  return sprite ? *sprite : std::string();
}

void DataItem::Reset() {
  grade_ = 0;
  owned_ = false;
}

}  // namespace pell
