// The spot over a character's head where one small bubble at a time is shown.
#pragma once

#include "characters/CharTypes.h"
#include "engine/scene/Node.h"

namespace pell {

class CChar;

class CCharBalloon : public engine::Node {
 public:
  // Each replaces the current bubble. One shown for 0 seconds stays.
  void showEmotion(Emotion emotion);
  void showIcon(std::string_view picture, float seconds);
  void showSpeak(const std::string& text, float seconds, CChar& speaker);
  void showQuestion(int kind, const std::string& title, const std::string& first,
                    const std::string& second, std::function<void(int)> onAnswer);
  void showTalk(const std::string& text, float seconds);
  void clear();

  bool hit(engine::Point) const { return false; }
  bool isShowSpeak() const;
  bool isShowQuestion() const;
  bool canTouch() const { return !isShowSpeak() && !isShowQuestion(); }

 private:
  template <class Bubble>
  Bubble* current() const;
};

class CCharBalloonEmotion : public engine::Node {
 public:
  CCharBalloonEmotion(Emotion emotion, float seconds);

  void addIcon(std::string_view picture);
};

}  // namespace pell
