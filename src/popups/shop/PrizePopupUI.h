// A popup that shows what the player has received, and closes by flying each thing to its place.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class PrizePopupUI : public PopupUI {
 public:
  void OnCloseButton();
  void OnCloseUI() { SetEnableUI(false); }
  void OnGetEffectEnd() {}

 protected:
  static constexpr int FlightZ = 100;

  explicit PrizePopupUI(int places) : places_(places) {}
  // Starts the flight of what is in that place, if anything is.
  virtual void GetMove(int place) = 0;
  // What closing runs for a place: its flight, or a popup's own step that starts it.
  virtual void flyFrom(int place) { GetMove(place); }
  // Calls off whatever the last showing had still to do.
  void onShow() override;

 private:
  int places_;
  bool closing_ = false;
};

}  // namespace pell
