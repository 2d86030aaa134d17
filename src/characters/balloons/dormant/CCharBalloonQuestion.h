// A question with two answers to tap, in words or in pictures. No screen has anybody ask one.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Menu;
}

namespace pell {

class CCharBalloonQuestion : public engine::Node {
 public:
  static constexpr int InWords = 1;

  // `onAnswer` gets 1 or 2, or 0 when the player lets the time run out.
  explicit CCharBalloonQuestion(std::function<void(int)> onAnswer);

  // Unless `kind` is `InWords`, the answers are the names of pictures.
  void show(int kind, const std::string& title, const std::string& first,
            const std::string& second);

 private:
  void answer(int choice);

  std::function<void(int)> onAnswer_;
  std::shared_ptr<engine::Menu> menu_;
};

}  // namespace pell
