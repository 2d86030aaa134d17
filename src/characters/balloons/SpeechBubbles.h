// The bubbles that hold text, and the way every bubble comes and goes.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace pell {

class CChar;

void popIn(engine::Node& bubble, float scale = 1);
engine::Action shrinkAway();
// The lettering of what characters say and ask.
engine::TextStyle characterBalloonSpeak();
// A white box that stands on its arrow's tip, at the origin of its parent.
engine::NodePtr createBubbleBox(engine::Size size, std::string_view arrow, float arrowY = 0);
// Where a character's speech stands over its head.
void placeOverHead(engine::Node& box);

// One line or two. A speaker who paused to say it goes on when it closes.
class CCharBalloonSpeak : public engine::Node {
 public:
  CCharBalloonSpeak(const std::string& text, float seconds, CChar& speaker);

  void close();

 private:
  CChar& speaker_;
};

// One line high, whatever the text: it is not split as speech is.
class CCharBalloonTalk : public engine::Node {
 public:
  CCharBalloonTalk(const std::string& text, float seconds);
};

// A gift guest's own bubble, which can be tapped.
class CCharBalloonTip : public engine::Node {
 public:
  // `go` adds the sign of a shortcut, `mark` that of an event.
  void showSpeak(const std::string& text, bool go, bool mark);
  void clear();
  bool hit(engine::Point point) const;

 private:
  engine::NodePtr box_;
};

}  // namespace pell
