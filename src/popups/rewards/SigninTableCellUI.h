// One day of the sign-in series: its reward, and the button that signs for it.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct SigninData;

class SigninTableCellUI : public ListRowUI {
 public:
  void InitUI() override;
  void UpdateItem(SigninData* day, int row = 0);

 private:
  void OnSigninButton();

  SigninData* day_ = nullptr;
};

}  // namespace pell
