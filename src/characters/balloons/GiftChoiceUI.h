// What a gift guest needs of the popup in which the player chooses how to open its present.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

enum class GiftKind;

class GiftChoiceUI : public DialogUI {
 public:
  using DialogUI::SetEnableUI;
  // `special` for the premium gift guest.
  virtual void SetEnableUI(bool show, GiftKind kind, bool special) = 0;
};

}  // namespace pell
