// The game as the engine sees it: its launch, its pauses and its end.
#pragma once

#include "engine/Application.h"

namespace pell {

class AppDelegate : public engine::Application {
 public:
  ~AppDelegate() override;

  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  engine::SurfaceFormat surfaceFormat() const override;

 private:
  bool launched_ = false;
};

}  // namespace pell
