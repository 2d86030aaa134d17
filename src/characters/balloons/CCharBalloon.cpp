/*
 * Shows one bubble at a time by keeping it as the node's only child. Each show function clears the
 * old bubble before it adds the new one, and the queries look at the type of the first child
 * instead of a flag, so a bubble that detaches itself when its time is up needs no further
 * bookkeeping.
 */
#include "characters/balloons/CCharBalloon.h"

#include "characters/balloons/SpeechBubbles.h"
#include "characters/balloons/dormant/CCharBalloonQuestion.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

constexpr float EmotionSeconds = 5;

std::string_view movieOf(Emotion emotion) {
  switch (emotion) {
    case Emotion::Smile:
      return "balloon_smile";
    case Emotion::Annoyed:
      return "balloon_annoy";
    case Emotion::Crown:
      return "balloon_crown";
    case Emotion::Siren:
      return "effect_special_siren";
    case Emotion::Roulette:
      return "balloon_roulette";
    default:
      return {};
  }
}

}  // namespace

template <class Bubble>
Bubble* CCharBalloon::current() const {
  return children().empty() ? nullptr : dynamic_cast<Bubble*>(children().front().get());
}

void CCharBalloon::showEmotion(Emotion emotion) {
  clear();
  add(create<CCharBalloonEmotion>(emotion, EmotionSeconds));
}

// The siren movie serves as the backing, and the picture is added to the same bubble, so both pop
// in and leave together.
void CCharBalloon::showIcon(std::string_view picture, float seconds) {
  clear();
  add(create<CCharBalloonEmotion>(Emotion::Siren, seconds))->addIcon(picture);
}

void CCharBalloon::showSpeak(const std::string& text, float seconds, CChar& speaker) {
  clear();
  add(create<CCharBalloonSpeak>(text, seconds, speaker));
}

void CCharBalloon::showQuestion(int kind, const std::string& title, const std::string& first,
                                const std::string& second, std::function<void(int)> onAnswer) {
  clear();
  add(create<CCharBalloonQuestion>(std::move(onAnswer)))->show(kind, title, first, second);
}

void CCharBalloon::showTalk(const std::string& text, float seconds) {
  clear();
  add(create<CCharBalloonTalk>(text, seconds));
}

void CCharBalloon::clear() {
  // A speech is closed and not just dropped, because its speaker may have paused for it and has to
  // be set going again.
  if (auto* speech = current<CCharBalloonSpeak>()) speech->close();
  detachChildren();
}

bool CCharBalloon::isShowSpeak() const { return current<CCharBalloonSpeak>(); }

bool CCharBalloon::isShowQuestion() const { return current<CCharBalloonQuestion>(); }

CCharBalloonEmotion::CCharBalloonEmotion(Emotion emotion, float seconds) {
  add(CMoviePlay::create(movieOf(emotion)));
  popIn(*this);
  // With 0 no timer is set, and the bubble stays until the balloon clears it.
  if (seconds != 0) after(seconds, [this] { detach(); });
}

void CCharBalloonEmotion::addIcon(std::string_view picture) {
  add(CMoviePlay::create("ui_character_balloon_item", picture));
}

}  // namespace pell
