// The top of the play screen: the rebirth level and the four currencies, each with its help.
#pragma once

#include "engine/layout/Layout.h"
#include "ui/base/LayoutAccess.h"

namespace pell {

class WalletBar : public LayoutView {
 public:
  explicit WalletBar(engine::Node& layout);

  // The level and the gold. A gain rolls the old amount out and the new one in.
  void showGold(double gain);
  void showOtherCurrencies();
  void showRebirthBadge();

  void OnGoldHelpButton() { showHelp(0); }
  void OnDiamondsHelpButton() { showHelp(1); }
  void OnReviveHelpButton() { showHelp(2); }
  void OnCheckHelpButton() { showHelp(3); }
  void OnRebirthButton();

 private:
  void showHelp(int subject);

  std::shared_ptr<engine::Layout> goldRoll_;
};

}  // namespace pell
