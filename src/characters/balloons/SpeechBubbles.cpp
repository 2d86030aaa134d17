/*
 * Builds bubbles from a white box, an arrow and one or two lines of text, and animates them. Text
 * is turned into labels, a box is sized around them, and the finished bubble pops in from nothing.
 * Speech and talk bubbles can then wait, shrink and leave by themselves, while the tip stays until
 * it is cleared or shown again. popIn() stops the node's running actions, so a closing sequence
 * has to be started after it.
 */
#include "characters/balloons/SpeechBubbles.h"

#include <algorithm>

#include "characters/CChar.h"
#include "core/data/DataUIMgr.h"
#include "core/text/CStringUtil.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/ImageBox.h"

namespace pell {

using namespace engine;

namespace {

constexpr float PopSeconds = 0.1f;
constexpr float PopRate = 5;
constexpr float OneLineHeight = 36;
constexpr float SpeechMargin = 40;
constexpr float TipMargin = 20;
constexpr float SpeechSize = 14;
constexpr float SecondLineSize = 15;
constexpr float TipArrowY = -1;  // a gift guest's arrow hangs a pixel lower than a speaker's
constexpr std::string_view SpeechArrow = "balloon_speak_arrow.png";

using Lines = std::vector<std::shared_ptr<Label>>;

// The text up to its first line break, and what follows it a size larger.
Lines splitLines(const std::string& text) {
  const size_t lineBreak = text.find('\n');
  Lines lines{create<Label>(text.substr(0, lineBreak), characterBalloonSpeak())};
  if (lineBreak != std::string::npos)
    lines.push_back(
        CStringUtil::getInstance().createLabel(text.substr(lineBreak + 1), SecondLineSize, Black));
  return lines;
}

// A box around the lines, the first above the second. `spare` stays free on the right.
NodePtr createTextBubble(const Lines& lines, float margin, std::string_view arrow, float arrowY = 0,
                         float spare = 0) {
  Size widest;
  for (const auto& line : lines)
    widest = {std::max(widest.width, line->size().width),
              std::max(widest.height, line->size().height)};
  // The greater height serves for both lines. Lines of 100 x 18 and 140 x 20 with a margin of 40
  // and no spare give a box of 180 x 56; the first line goes to (90, 38) and the second 20 lower,
  // to (90, 18).
  const float secondLine = lines.size() > 1 ? widest.height : 0;
  const Size size{widest.width + margin + spare, OneLineHeight + secondLine};

  const NodePtr box = createBubbleBox(size, arrow, arrowY);
  Point at = size.middle() + Point{-spare, secondLine} / 2;
  for (const auto& line : lines) {
    box->add(line)->setPosition(at);
    at.y -= secondLine;
  }
  return box;
}

NodePtr createSpeechBubble(const Lines& lines) {
  const NodePtr box = createTextBubble(lines, SpeechMargin, SpeechArrow);
  placeOverHead(*box);
  return box;
}

}  // namespace

void popIn(Node& bubble, float scale) {
  // A tip may be shown again while clear() is still shrinking it; without this the old action
  // would go on beside the new one.
  bubble.stopActions();
  bubble.setScale(0);
  bubble.run(act::scaleTo(PopSeconds, scale).eased(ease::out(PopRate)));
}

Action shrinkAway() { return act::scaleTo(PopSeconds, 0).eased(ease::in(PopRate)); }

TextStyle characterBalloonSpeak() { return CStringUtil::labelStyle(SpeechSize, Black); }

NodePtr createBubbleBox(Size size, std::string_view arrow, float arrowY) {
  const auto box = create<ImageBox>("balloon_speak_bg.png", size);
  box->setAnchor({0.5f, 0});
  box->add(create<Sprite>(arrow))->setPosition({size.width / 2, arrowY});
  return box;
}

void placeOverHead(Node& box) {
  box.setPosition(DataUIMgr::getInstance().getPosition("ui_character_balloon_speak_bg"));
}

CCharBalloonSpeak::CCharBalloonSpeak(const std::string& text, float seconds, CChar& speaker)
    : speaker_(speaker) {
  add(createSpeechBubble(splitLines(text)));
  popIn(*this);
  // close() ends the sequence instead of a plain detach, so that a paused speaker also goes on
  // when the time runs out.
  if (seconds != 0)
    run(act::sequence(act::wait(seconds), shrinkAway(), act::call([this] { close(); })));
}

void CCharBalloonSpeak::close() {
  // A speaker that is not paused keeps its action undisturbed. It is held by reference, so it must
  // outlive the bubble.
  if (speaker_.isPaused()) {
    speaker_.Pause(false);
    speaker_.setAction(std::string(speaker_.getAction()));
  }
  detach();
}

CCharBalloonTalk::CCharBalloonTalk(const std::string& text, float seconds) {
  add(createSpeechBubble({create<Label>(text, characterBalloonSpeak())}));
  popIn(*this);
  run(act::sequence(act::wait(seconds), shrinkAway(), act::detach()));
}

void CCharBalloonTip::showSpeak(const std::string& text, bool go, bool mark) {
  const auto goSign = go ? create<Sprite>("balloon_event_go.png") : nullptr;
  // A sign 50 wide reserves 60. In a box 180 wide it is then placed at x = 180 - 30 - 5 = 145, and
  // the text at x = 90 - 30 = 60.
  const float spare = goSign ? goSign->size().width + 10 : 0;
  detachChildren();
  box_ = add(
      createTextBubble(splitLines(text), TipMargin, "balloon_event_arrow.png", TipArrowY, spare));

  const Size size = box_->size();
  if (goSign) box_->add(goSign)->setPosition({size.width - spare / 2 - 5, size.height / 2});
  if (mark) box_->add(create<Sprite>("mark_event_48.png"))->setPosition({40, size.height});
  popIn(*this);
}

void CCharBalloonTip::clear() {
  // Taps stop counting at once, though the box stays a child and is seen shrinking; the next
  // showSpeak() detaches it.
  box_.reset();
  run(act::scaleTo(PopSeconds, 0).eased(ease::out(PopRate)));
}

bool CCharBalloonTip::hit(Point point) const { return box_ && box_->boxInParent().contains(point); }

}  // namespace pell
