/*
 * Pairs each row of the sign-in table with a progress record in `signins` that points at it.
 * Loading builds both lists and then has the wallet lay the saved progress over the records. From
 * then on `GetCanSigninByUID` tells whether a day may be claimed, and `UpdateSignin` stores the
 * claim and asks for a save.
 */
#include "economy/rewards/SigninMgr.h"

#include <algorithm>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"
#include "engine/system/Clock.h"

namespace pell {

namespace {

SigninInfo readDay(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .text = LocalizedText(row["text"]),
      .image = row["image"].asString(),
      .type = SigninReward(row["type"].asInt(underlying(SigninReward::Cash))),
      .value = row["value"].asDouble(),
  };
}

int dayOfYear() { return engine::wallClock().localTime().tm_yday; }

}  // namespace

bool SigninMgr::LoadData() {
  ClearTable();
  if (!readTable("Table/SigninTable.json", rows_, readDay)) return false;
  // The records hold pointers into `rows_`, so `rows_` must not grow or be refilled while they are
  // in use.
  for (const SigninInfo& row : rows_) signins.push_back({&row});
  // Comes after the loop because saved entries are matched against `signins`, and the file's
  // writer is allowed only if that list has records.
  wallet().LoadSignin();
  return true;
}

void SigninMgr::ClearTable() {
  signins.clear();
  rows_.clear();
}

void SigninMgr::UpdateSignin(unsigned uid, bool isSigned) {
  SigninData* day = GetSigninData(uid);
  if (!day) return;
  day->isSigned = isSigned;
  day->signedDay = dayOfYear();
  wallet().SaveSignin();
}

bool SigninMgr::GetHaveSignin() const {
  return !std::ranges::all_of(signins, &SigninData::isSigned);
}

bool SigninMgr::GetIsSigninToday() const {
  return std::ranges::any_of(signins, [today = dayOfYear()](const SigninData& day) {
    return day.isSigned && day.signedDay == today;
  });
}

bool SigninMgr::GetCanSigninByUID(unsigned uid) {
  const SigninData* day = GetSigninData(uid);
  if (!day || day->isSigned || GetIsSigninToday()) return false;
  // UID 1 starts the series and needs no predecessor, whereas UID 3 needs UID 2 to be signed.
  if (uid < 2) return true;
  const SigninData* previous = GetSigninData(uid - 1);
  return previous && previous->isSigned;
}

SigninData* SigninMgr::GetSigninData(unsigned uid) { return findRecord(signins, uid); }

const SigninInfo* SigninMgr::GetSigninInfo(unsigned uid) const {
  return findRow(rows_, &SigninInfo::UID, uid);
}

}  // namespace pell
