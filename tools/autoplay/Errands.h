// Everything the automatic player can do. An errand looks whether it is due and, if so, makes its
// touches. It answers whether it got anything done.
#pragma once

#include "autoplay/Hands.h"
#include "autoplay/Logbook.h"

namespace pell::autoplay {

// What costs nothing but attention.
class Chores {
 public:
  Chores(Hands& hands, Logbook& log) : hands_(hands), log_(log) {}

  bool answerPopup();
  bool takeGift();
  bool restock();
  bool swapProduct();
  bool placeStaff();
  bool useSkill();
  bool callRegulars();
  bool openSafe();
  bool claimRewards();
  bool useFreeAutoRestock();

 private:
  bool claimIn(std::string_view opener, std::string_view button);

  Hands& hands_;
  Logbook& log_;
};

struct Offer;

// What costs gold, gems, enchant stones or cash. No video is watched and nothing bought for money.
class Spending {
 public:
  Spending(Hands& hands, Logbook& log) : hands_(hands), log_(log) {}

  bool startTask();
  bool spendGold();
  bool spendGems();
  bool promoteProduct();
  bool promoteStaff();
  bool buyBoost();
  bool buyBox();
  bool beReborn();

 private:
  bool build();
  bool invest(const Offer& offer);
  bool buyLevels(engine::Node* row, std::string_view oneLevel, const double& level, double levels);
  bool setAutoBuild(bool on);

  Hands& hands_;
  Logbook& log_;
};

}  // namespace pell::autoplay
