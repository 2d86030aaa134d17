// A product's figures, and its promotion to the next star for enchant stones.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct ProductData;

class ProductInfoPopupUI : public DialogUI {
 public:
  void InitUI() override;
  void SetEnableUI(bool show, ProductData* product = nullptr);

  void OnUpgradeButton();
  void OnChangeButton();
  void OnGoRebirthButton();

  // Bursts over the newest star, then fills the popup again.
  void StartGradeEffect(float = 0);
  void OnEndGradeStarUpAni() { onShow(); }

 private:
  void onShow() override;
  void showPromotion();
  bool canPromote() const;

  ProductData* product_ = nullptr;
};

}  // namespace pell
