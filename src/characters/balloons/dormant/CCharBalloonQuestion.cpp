/*
 * Puts a question and two answers in a bubble and passes the choice to a callback. The constructor
 * starts the clock, show() builds the box and fills the menu, and both a tap and the timeout end
 * in answer(), which closes the bubble. show() adds to the one menu made by the constructor, so it
 * should be called once per bubble.
 */
#include "characters/balloons/dormant/CCharBalloonQuestion.h"

#include <algorithm>

#include "characters/balloons/SpeechBubbles.h"
#include "core/data/DataUIMgr.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

constexpr float SecondsToAnswer = 25;
constexpr float BubbleScale = 0.7f;
constexpr float PictureShare = 0.7f;  // of its button
constexpr float TitleScale = 1.3f;

NodePtr createText(const std::string& text) { return create<Label>(text, characterBalloonSpeak()); }

NodePtr createAnswer(const std::string& answer, bool inWords) {
  const auto button =
      create<Sprite>(inWords ? "balloon_question_string.png" : "balloon_question_image.png");
  const NodePtr face = button->add(inWords ? createText(answer) : create<Sprite>(answer));
  face->setPosition(button->size().middle());
  // The longer side decides the scale, so the picture keeps its proportions: 200 x 140 on a button
  // 100 wide gives 0.7 * 100 / 200 = 0.35. A picture without a size would mean a division by zero,
  // so it stays unscaled.
  if (const Size size = face->size(); !inWords && !size.empty())
    face->setScale(PictureShare * button->size().width / std::max(size.width, size.height));
  return button;
}

}  // namespace

CCharBalloonQuestion::CCharBalloonQuestion(std::function<void(int)> onAnswer)
    : onAnswer_(std::move(onAnswer)), menu_(create<Menu>()) {
  after(SecondsToAnswer, [this] { answer(0); });
}

void CCharBalloonQuestion::show(int kind, const std::string& title, const std::string& first,
                                const std::string& second) {
  const auto& places = DataUIMgr::getInstance();
  const NodePtr box = add(
      createBubbleBox(places.getSize("ui_char_balloon_question_size"), "balloon_speak_arrow.png"));
  placeOverHead(*box);
  const auto banner =
      box->add(CMoviePlay::create("ui_char_balloon_question_title", "balloon_question_title.png"));
  const NodePtr heading = banner->add(createText(title));
  heading->setPosition(banner->size().middle());
  heading->setScale(TitleScale);

  const bool inWords = kind == InWords;
  if (!inWords)
    box->add(CMoviePlay::create("ui_char_balloon_question_answer_vs", "balloon_question_vs.png"));
  const std::string place =
      inWords ? "ui_char_balloon_question_string" : "ui_char_balloon_question_image";
  for (const int choice : {1, 2}) {
    const auto item =
        menu_->add(create<MenuItem>(createAnswer(choice == 1 ? first : second, inWords)));
    item->setTag(choice);
    item->setPosition(places.getPosition(place + std::to_string(choice)));
    item->setCallback([this, choice](MenuItem&) { answer(choice); });
  }
  box->add(menu_);
  popIn(*this, BubbleScale);
}

void CCharBalloonQuestion::answer(int choice) {
  // The timer is stopped and the menu disabled first, since the bubble is still there while it
  // shrinks and a second answer could come in. The callback runs at once, not after the shrinking,
  // and must not be empty, as it is called unchecked.
  stopTimers();
  menu_->setEnabled(false);
  run(act::sequence(shrinkAway(), act::detach()));
  onAnswer_(choice);
}

}  // namespace pell
