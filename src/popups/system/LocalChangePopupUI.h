// The choice of language, which returns to the options.
#pragma once

#include "core/text/Language.h"
#include "ui/popup/PopupUI.h"

namespace pell {

class LocalChangePopupUI : public DialogUI {
 public:
  void InitUI() override;
  void OnCloseButton() override { DismissUI(); }
  void ChangeLanguage(Language language);
  void DismissUI() { leaveFor(Popup::Option); }

 private:
  void onShow() override;
  void OnLanguageButton(Language language);
};

}  // namespace pell
