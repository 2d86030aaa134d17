// A developer's log panel with a text field. It waits above the screen until its button in the top
// right corner pulls it down. Nothing creates one.
#pragma once

#include <string>

#include "engine/text/TextField.h"

namespace pell {

class VQConsole {
 public:
  VQConsole() = default;
  VQConsole(const VQConsole&) = delete;
  VQConsole& operator=(const VQConsole&) = delete;
  ~VQConsole() { removePanel(); }

  void SetLayer(engine::Node& layer);
  void ConsoleLog(const std::string& text) { PushLabel(text); }
  void PushLabel(const std::string& text);
  void PushLabelBtt();
  void KeybordUp();  // toggles the panel
  void KeyboerDown() {}

  const std::string& log() const { return log_; }  // newest line first

 private:
  void removePanel();

  engine::NodePtr panel_;
  engine::NodePtr toggle_;
  std::shared_ptr<engine::TextField> field_;
  std::shared_ptr<engine::Label> label_;
  std::string log_;
  int lines_ = 0;
};

}  // namespace pell
