// The parts of the play screen's heads-up display, each a view of one of the frame's layouts.
#pragma once

#include "screens/play/AutoDecoButton.h"
#include "screens/play/BuffPanel.h"
#include "screens/play/CFramePlay.h"
#include "screens/play/SideButtons.h"
#include "screens/play/StageBar.h"
#include "screens/play/WalletBar.h"

namespace pell {

struct CFramePlay::Hud {
  WalletBar wallet;
  StageBar stage;
  SideButtons buttons;
  BuffPanel buffs;
  AutoDecoButton autoDeco;
  TabBar tabs;
};

}  // namespace pell
