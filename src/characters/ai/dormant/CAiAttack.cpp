/*
 * Plays a short game in which a tap on the target wins and running out of time loses. Init reads
 * the rules from the character's special data and calls showTarget, which must come before the
 * first Update because it creates the time gauge. A tap or the time limit leads to decide, which
 * records the result, shows it, lets the subclass react and ends the state.
 */
#include "characters/ai/dormant/CAiAttack.h"

#include "characters/CChar.h"
#include "core/data/DataChar.h"
#include "core/util/Numbers.h"
#include "ui/balloon/UIProgress.h"
#include "ui/effect/layers/CEffectMgr.h"

namespace pell {

using namespace engine;

namespace {

constexpr int TargetZ = 100;
constexpr int HitGaugeZ = 100'000;
// The hit gauge is a quarter of a ring.
constexpr int RingsPerGauge = 4;
constexpr std::string_view TimeGaugePlace = "ui_speical_character_target_gauge";

template <class Special>
const Special* specialOf(const CChar& character) {
  // Null both for a character without data and for one whose special is of another type; the Init
  // methods fail on either.
  const DataChar* data = character.getData();
  return data ? dynamic_cast<const Special*>(data->special.get()) : nullptr;
}

}  // namespace

CAiTouchGame::~CAiTouchGame() {
  // Ending the game leaves the target on the owner, which would go on showing it after the state
  // is gone.
  if (target_) target_->detach();
}

void CAiTouchGame::showTarget(std::string_view backMovie, float seconds) {
  timeLimit_ = seconds;
  target_ = owner().add(CMoviePlay::create(0, owner().getEmotionPointY(), backMovie), TargetZ);
  target_->setAnchor({0.5f, 0});
  timeGauge_ = addGauge("target_gauge.png", TimeGaugePlace, 180, seconds);
  target_->add(CMoviePlay::create(TimeGaugePlace, "target_success"));
}

std::shared_ptr<UIProgress> CAiTouchGame::addGauge(std::string_view picture, std::string_view place,
                                                   float degrees, float maximum, int z) {
  const auto gauge = UIProgress::create(picture, {}, 0, maximum, UIProgress::Type::Clockwise);
  gauge->setRotation(degrees);
  gauge->setUIPosition(place);
  return target_->add(gauge, z);
}

void CAiTouchGame::Update(float step) {
  elapsed_ += step;
  timeGauge_->setNowValue(elapsed_);
  if (elapsed_ >= timeLimit_) decide(false);
}

void CAiTouchGame::hit() {
  // There is no target if Init failed, and a tap after the end must not change the result.
  if (target_ && !isFinished()) decide(true);
}

bool CAiTouchGame::hitTarget(Point point) const {
  // The target is the owner's child, so its box is in the owner's space. With the owner at {300,
  // 200}, a tap at {310, 260} is tested as {10, 60}.
  return target_ && target_->boxInParent().contains(point - owner().position());
}

void CAiTouchGame::decide(bool won) {
  won_ = won;
  owner().setAction(won ? CharAction::Success : CharAction::Fail);
  const Point above = owner().position() + Point{0, owner().getEmotionPointY()};
  CEffectMgr::getInstance().spriteSlideEffect(won ? "effect_success" : "effect_fail", above.x,
                                              above.y, EffectLayer::Ground);
  react(won);
  End();
}

void CAiAttack::Init() {
  const auto* rules = specialOf<DataCharSpecialAttack>(owner());
  if (!rules) return fail();
  owner().showEmotion(Emotion::None);
  owner().setDirection(drawsOdd() ? Direction::FrontLeft : Direction::FrontRight);
  showTarget("attack_target_back", rules->attackTime);
  // With `success` at 5 the maximum is 20, so five units make up the quarter ring, and the one
  // that a win adds is a twentieth of the full ring.
  hitGauge_ = addGauge("target_hp.png", "ui_speical_character_target_hp", -45,
                       static_cast<float>(rules->success) * RingsPerGauge, HitGaugeZ);
}

void CAiAttack::react(bool won) {
  if (won) hitGauge_->addValue(1);
  owner().showEmotion(won ? Emotion::Crown : Emotion::Smile);
}

void CAiAttackRich::Init() {
  const auto* rules = specialOf<DataCharSpecialRich>(owner());
  if (!rules || rules->pattern.empty()) return fail();
  owner().showEmotion(Emotion::None);
  owner().setAction(CharAction::Invoke);
  showTarget("target_back.png", rules->click);
}

void CAiAttackRich::react(bool won) {
  target_->setVisible(false);
  owner().showEmotion(won ? Emotion::Smile : Emotion::Crown);
}

}  // namespace pell
