// The touch games of special characters: a target appears over the head, and the player has until
// its ring has filled to tap it. No screen starts them.
#pragma once

#include "characters/CharTypes.h"
#include "characters/ai/CAi.h"
#include "engine/scene/Node.h"

namespace pell {

class UIProgress;

class CAiTouchGame : public CAi {
 public:
  using CAi::CAi;
  ~CAiTouchGame() override;

  void Update(float step) override;
  // The player's tap, which wins the game.
  void hit();
  // `point` is in the ground's space.
  bool hitTarget(engine::Point point) const;
  bool isWon() const { return won_; }

 protected:
  void showTarget(std::string_view backMovie, float seconds);
  std::shared_ptr<UIProgress> addGauge(std::string_view picture, std::string_view place,
                                       float degrees, float maximum, int z = 0);
  // The character's answer to the outcome.
  virtual void react(bool won) = 0;

  engine::NodePtr target_;

 private:
  void decide(bool won);

  std::shared_ptr<UIProgress> timeGauge_;
  float elapsed_ = 0;
  float timeLimit_ = 0;
  bool won_ = false;
};

class CAiAttack : public CAiTouchGame {
 public:
  CAiAttack() : CAiTouchGame(AiName::Attack) {}

  void Init() override;

 protected:
  void react(bool won) override;

 private:
  std::shared_ptr<UIProgress> hitGauge_;
};

class CAiAttackRich : public CAiTouchGame {
 public:
  CAiAttackRich() : CAiTouchGame(AiName::AttackRich) {}

  void Init() override;

 protected:
  void react(bool won) override;
};

}  // namespace pell
