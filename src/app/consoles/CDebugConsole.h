// A developer's command console, drawn over the game. Nothing opens it, and a line that is entered
// is only remembered: the commands are called from code.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/text/Label.h"

namespace pell {

class CDebugConsole : public engine::Node, public Singleton<CDebugConsole> {
 public:
  CDebugConsole();

  void show();  // toggles
  void setInput(std::string text) { input_ = std::move(text); }
  void keyDown(char key);
  void keyUp(char /*key*/) {}
  bool isKeyDown(int /*key*/) const { return false; }
  void Enter();
  void Command(const std::string& /*name*/, const std::string& /*parameter*/) {}
  [[gnu::format(printf, 2, 3)]] void Output(const char* format, ...);

  const std::vector<std::string>& history() const { return history_; }
  const std::deque<std::string>& output() const { return output_; }  // newest first

  void CommandFrame(const std::string& parameter);
  void CommandEditPos(const std::string& parameter);
  void CommandReset(const std::string& /*parameter*/) {}
  void CommandBack(const std::string& parameter);
  void CommandCreateCharacter(const std::string& parameter);
  void CommandPush(const std::string& /*parameter*/) { Output("> Create Notification!!"); }
  void CommandZoom(const std::string& parameter);
  void CommandSaveStore(const std::string& name);

  // A line is split at its first space.
  static std::string getCommand(const std::string& line) { return line.substr(0, line.find(' ')); }
  static std::string getParameter(const std::string& line);
  static std::string getParameter(std::string line, int splits);  // word 1 is the command

 private:
  std::shared_ptr<engine::Label> addLine(float y);
  void redraw();

  std::string input_;
  std::vector<std::string> history_;
  std::deque<std::string> output_;
  std::shared_ptr<engine::Label> inputLabel_;
  std::vector<std::shared_ptr<engine::Label>> outputLabels_;
};

}  // namespace pell
