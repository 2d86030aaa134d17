// Celebrates a product's new star. A tap afterwards leads back to the product's popup.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct ProductData;

class ProductPromotionResultPopupUI : public PopupUI {
 public:
  void InitUI() override;
  // The product has its new grade already.
  void SetEnableUI(bool show, ProductData* product = nullptr);
  void OnBackBlockButton();

 private:
  void onShow() override;
  void awardStar();

  ProductData* product_ = nullptr;
  bool ready_ = false;
};

}  // namespace pell
