// The series of daily sign-in rewards: one entry a calendar day, in order, once each.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/text/Language.h"

namespace pell {

enum class SigninReward { Cash = 1, EnchantStone, GuestSet };

struct SigninInfo {
  unsigned UID = 0;
  LocalizedText name, text;
  std::string image;
  SigninReward type = SigninReward::Cash;
  double value = 0;
};

struct SigninData {
  const SigninInfo* info = nullptr;
  int signedDay = 0;  // of the year
  bool isSigned = false;
};

class SigninMgr : public Singleton<SigninMgr> {
 public:
  bool LoadData();
  void ClearTable();

  void UpdateSignin(unsigned uid, bool isSigned);
  bool GetHaveSignin() const;
  bool GetIsSigninToday() const;
  bool GetCanSigninByUID(unsigned uid);

  SigninData* GetSigninData(unsigned uid);
  const SigninInfo* GetSigninInfo(unsigned uid) const;

  std::vector<SigninData> signins;  // in table order

 private:
  std::vector<SigninInfo> rows_;
};

}  // namespace pell
