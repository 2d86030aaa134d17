// The title screen. It settles the language, then loads the game a step a frame while its bar
// fills.
#pragma once

#include "core/frame/CFrame.h"

namespace engine {
class LoadingBar;
}

namespace pell {

class CFrameLoading : public CFrame {
 public:
  bool init() override;
  void clear() override { stopUpdates(); }
  void update(float seconds) override;

  void SetLoadingBar(int stepsDone);

 private:
  void showTitle();

  int step_ = 0;
  engine::LoadingBar* bar_ = nullptr;
};

}  // namespace pell
