/*
 * Shows bubbles, sale effects and questions in a small running shop and inspects the nodes they
 * add to the scene. The helpers walk the node tree to find labels, the box of a balloon, or the
 * digits that a sale spells. Most tests then let game time pass or show a second bubble, because
 * the rules at stake are about replacement: what closes, what resumes, and what must not be left
 * over.
 */
#include "characters/Shop.h"
#include "characters/ai/CAi.h"
#include "characters/balloons/CCharBalloon.h"
#include "characters/balloons/SpeechBubbles.h"
#include "characters/balloons/TalkBoxes.h"
#include "characters/balloons/dormant/CCharBalloonQuestion.h"
#include "characters/sales/SaleEffects.h"
#include "economy/staff/EmployeeData.h"

namespace pell {
namespace {

using namespace engine;

class Bubbles : public Shop {};

// The labels anywhere below `node`, in drawing order.
std::vector<const Label*> labelsIn(const Node& node) {
  // A label is listed before the labels below it, and each child's subtree is finished before the
  // next child.
  std::vector<const Label*> labels;
  for (const NodePtr& child : node.children()) {
    if (const auto* label = dynamic_cast<const Label*>(child.get())) labels.push_back(label);
    std::ranges::copy(labelsIn(*child), std::back_inserter(labels));
  }
  return labels;
}

// The box of the bubble that a character shows over its head.
const Node& bubbleBoxOf(const CChar& character) {
  // Takes the first balloon and goes down two levels of first children; at() throws if either is
  // missing. The reference points into the scene, so it must not be kept once the balloon changes.
  for (const NodePtr& child : character.children())
    if (dynamic_cast<CCharBalloon*>(child.get())) return *child->children().at(0)->children().at(0);
  throw std::runtime_error("no balloon");
}

// What the digit sprites of a sale spell, from left to right.
std::string spelled(Node& effect) {
  // The names are listed in reading order, and hidden sprites are skipped. A visible sprite whose
  // picture is no digit or letter reads as '.', which is how the dot itself is spelled.
  std::string text;
  for (const char* name : {"num1", "num2", "num3", "dot", "decimal", "abc"}) {
    const auto& sprite = dynamic_cast<Sprite&>(*effect.find(name));
    if (!sprite.visible()) continue;
    char shown = '.';
    for (const char letter : std::string_view("0123456789AB"))
      if (sprite.picture() == pictures().find(std::string("num3_") + letter + ".png"))
        shown = letter;
    text += shown;
  }
  return text;
}

// One effect is reused for all amounts, and 7 follows 123.4B so that any sprite left visible would
// show up in the text. 999'960 must read "999.9A": the decimals are cut, as rounding 999.96 would
// give 1000.
TEST_F(Bubbles, SaleDigitsSpellEachAmountAfresh) {
  const auto effect = create<GuestBuyEffectUI>();
  const struct {
    double amount;
    const char* text;
    float rowX;
  } cases[] = {{123.4e6, "123.4B", 0}, {7, "7", 10},           {1500, "1.5A", -25},
               {999'960, "999.9A", 0}, {12'300, "12.3A", -13}, {480, "480", 40}};
  for (const auto& expected : cases) {
    effect->Start("item_1001_1.png", expected.amount, {});
    EXPECT_EQ(spelled(*effect), expected.text);
    EXPECT_EQ(effect->find("Node_ani_num")->position().x, expected.rowX) << expected.text;
  }
}

TEST_F(Bubbles, ASaleLeavesNothingBehindWhetherItEndsOrIsReplaced) {
  // The shelf has children of its own, so only the difference counts.
  const size_t bare = shelf->children().size();
  for (int sale = 0; sale < 3; ++sale) {
    SellingImgEffectUI::showOn(*shelf, "item_1001_1.png", 5, {});
    // Short enough that the previous sale is still showing, so one extra child means it was
    // replaced and not stacked.
    game.wait(0.2);
    EXPECT_EQ(shelf->children().size(), bare + 1);
  }
  game.wait(2);
  EXPECT_EQ(shelf->children().size(), bare);
}

TEST_F(Bubbles, ASpeakerPausesUntilItsBubbleClosesOrIsReplaced) {
  const auto customer = customerAt({1, 1});
  customer->gotoTour(100);
  ASSERT_TRUE(waitFor(*customer, AiName::Tour));
  // The point is worked out again at each call, because the customer may have moved.
  const auto touchable = [&] { return customer->hit(customer->position() + Point{0, 30}); };

  customer->showSpeak("Hello", 2, true);
  const Point spot = customer->position();
  // After 1.5 of the 2 seconds the speaker still stands and can't be touched; one second later the
  // bubble has closed.
  game.wait(1.5);
  EXPECT_EQ(customer->position(), spot);
  EXPECT_FALSE(touchable());
  game.wait(1);
  EXPECT_FALSE(customer->isPaused());

  customer->showSpeak("Two\nlines", 0, true);
  // Replacing the bubble has to lift the pause as well, or the customer would wait for a bubble
  // that is gone.
  customer->showEmotion(Emotion::Annoyed);
  EXPECT_FALSE(customer->isPaused());
  EXPECT_TRUE(touchable());
}

// The second question is refused while the first is open. The asker still waits after 24 seconds
// and is leaving after 26, and by then the shop-wide question is cleared for others.
TEST_F(Bubbles, OneQuestionAtATimeAndAnUnansweredAskerLeaves) {
  const auto asker = customerAt({1, 1});
  const auto other = customerAt({2, 1});
  asker->showQuestion(1, "Tea?", "Yes", "No");
  other->showQuestion(1, "Coffee?", "Yes", "No");
  EXPECT_FALSE(other->isShowQuestion());

  game.wait(24);
  EXPECT_FALSE(asker->isLeaving());
  game.wait(2);
  EXPECT_TRUE(asker->isLeaving());
  EXPECT_FALSE(characters().isShowQuestion());
}

TEST_F(Bubbles, ATalkStaysOneLineAndAQuestionIsLetteredAsSpeech) {
  const auto talker = customerAt({1, 1});
  talker->showTalk(0, "One", 0, 5);
  // Copied as a number, since the next talk may replace the box.
  const float oneLine = bubbleBoxOf(*talker).size().height;
  talker->showTalk(0, "Two\nlines", 0, 5);
  EXPECT_EQ(labelsIn(bubbleBoxOf(*talker)).size(), 1u);
  EXPECT_EQ(bubbleBoxOf(*talker).size().height, oneLine);

  talker->showSpeak("Hello", 0, false);
  // The style is copied too, as the label may not outlive clearBalloon() below.
  const TextStyle speech = labelsIn(bubbleBoxOf(*talker)).at(0)->style();
  for (const int kind : {CCharBalloonQuestion::InWords, 2}) {
    // bubbleBoxOf() takes the first balloon it finds, so an earlier one must not linger. A
    // question in words has three labels, the question and two answers; kind 2 has one.
    talker->clearBalloon();
    talker->showQuestion(kind, "Tea?", "Yes", "No");
    const auto labels = labelsIn(bubbleBoxOf(*talker));
    ASSERT_EQ(labels.size(), kind == CCharBalloonQuestion::InWords ? 3u : 1u);
    for (const Label* label : labels) {
      EXPECT_EQ(label->style().size, speech.size) << label->text();
      EXPECT_EQ(label->style().font, speech.font);
    }
  }
}

TEST_F(Bubbles, AGiftGuestsTipStandsOnItsOwnArrow) {
  const auto tip = create<CCharBalloonTip>();
  tip->showSpeak("Look\nhere", true, true);
  const Node& box = *tip->children().at(0);
  EXPECT_EQ(box.position(), Point{});
  // The arrow is centred under the box and overlaps its edge by one unit.
  EXPECT_EQ(box.children().at(0)->position(), (Point{box.size().width / 2, -1}));
  EXPECT_TRUE(tip->hit({0, 5}));
}

// The buff runs out before the cool-down is counted: at 4.5 seconds the cool-down still reads its
// full two seconds. By 7.5 seconds the employee is ready again.
TEST_F(Bubbles, AnEmployeesBubbleCountsThroughItsBuffAndCoolDown) {
  EmployeeInfo info;
  info.buffCoolTime = 2;
  EmployeeData employee{.info = &info, .buffState = BuffState::Active, .activeLeft = 3};
  const auto bubble = shelf->add(create<EmployeeTalkBoxUI>());
  bubble->Init(&employee);

  game.wait(3.5);
  EXPECT_EQ(bubble->child<TextBox>("num_use")->text(), "00:00");
  game.wait(1);
  EXPECT_EQ(bubble->child<TextBox>("num_re")->text(), "00:02");
  game.wait(3);
  EXPECT_EQ(employee.buffState, BuffState::Ready);
  EXPECT_TRUE(bubble->child("ok")->visible());
  // The bubble was given a pointer to `employee`, a local, while the shelf lives on in the
  // fixture, so it has to go first.
  bubble->detach();
}

}  // namespace
}  // namespace pell
