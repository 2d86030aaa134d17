/*
 * Tracks progress along chains of achievements. A chain is a run of consecutive UIDs that starts
 * at a row of level 1, and only its first uncollected entry is current. UpdateAchievement finds
 * the current entry of a type, adds to it, marks it completed at its target and saves; the next
 * entry takes over once this one is both completed and rewarded.
 */
#include "economy/rewards/AchievementMgr.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"
#include "platform/JavaBridge.h"

namespace pell {

namespace {

constexpr int FullPercent = 100;

AchieveInfo readAchievement(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .type = row["type"].as<Achievement>(),
      .level = row["level"].asInt(1),
      .value = row["value"].asDouble(),
      .rewardCah = row["rewardCah"].asInt(),
      .achieveId = row["achieveId"].asString(),
  };
}

}  // namespace

int AchieveInfo::chainLength() const {
  if (type == Achievement::RebirthVideo) return 14;
  return isVideo() && type < Achievement::RebirthVideo ? 9 : 10;
}

bool AchievementMgr::LoadData() {
  ClearTable();
  if (!readTable("Table/AchieveTable.json", rows_, readAchievement)) return false;
  for (const AchieveInfo& row : rows_) achieves.push_back({&row});
  wallet().LoadAchievement();
  return true;
}

void AchievementMgr::ClearTable() {
  visible_.clear();
  achieves.clear();
  rows_.clear();
}

AchieveData* AchievementMgr::firstUncollected(const AchieveInfo& head) {
  for (int j = 0; j < head.chainLength(); ++j) {
    // For a head with UID 11 and a length of 10 this looks at 11 to 20. A gap in the UIDs ends the
    // chain early with null.
    AchieveData* entry = GetAchieveData(head.UID + j);
    if (!entry || !(entry->completed && entry->rewarded)) return entry;
  }
  return nullptr;
}

const std::vector<AchieveData*>& AchievementMgr::GetCurrentAchieveDataList() {
  // The same vector is refilled on each call, so a list that a caller still holds changes with the
  // next UpdateAchievement.
  visible_.clear();
  for (const AchieveInfo& row : rows_) {
    if (row.level != 1) continue;
    if (AchieveData* entry = firstUncollected(row)) visible_.push_back(entry);
  }
  return visible_;
}

void AchievementMgr::UpdateAchievement(Achievement type, double amount) {
  const auto typeOf = [](const AchieveData* entry) { return entry->info->type; };
  const auto* found = findRow(GetCurrentAchieveDataList(), typeOf, type);
  if (!found) return;
  AchieveData& entry = **found;
  // A completed entry stays current until it is rewarded, so progress can run past the target.
  entry.progress += amount;
  if (entry.progress >= entry.info->value) {
    entry.completed = true;
    if (type == Achievement::ProductGradeRaised) {
      JavaBridge::getInstance().CallStaticJavaFuncSN("UpdateAchievement", entry.info->achieveId,
                                                     FullPercent);
    }
  }
  wallet().SaveAchievement();
}

AchieveData* AchievementMgr::GetAchieveData(unsigned uid) { return findRecord(achieves, uid); }

const AchieveInfo* AchievementMgr::GetAchieveInfo(unsigned uid) const {
  return findRow(rows_, &AchieveInfo::UID, uid);
}

}  // namespace pell
