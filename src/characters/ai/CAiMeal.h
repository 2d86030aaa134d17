// Heating a meal and eating it, at a table or on a chair. Only goods with a licence ask for it.
#pragma once

#include "characters/ai/CAiMove.h"
#include "characters/guests/ShoppingItem.h"
#include "engine/scene/Node.h"

namespace pell {

class CDeco;
class CDecoCook;
class CLinerChar;

class CAiCook : public CAiMove {
 public:
  explicit CAiCook(CDecoCook& station);

  void Init() override;
  void Update(float step) override;

 protected:
  void finish() override;

 private:
  enum class Stage { Walk, Wait, Cook };

  std::weak_ptr<CDecoCook> station_;
  Stage stage_ = Stage::Walk;
};

class CAiEat : public CAi {
 public:
  // `line` is the one of `place` that the owner heads.
  CAiEat(CLinerChar& line, CDeco& place, ShoppingItem meal)
      : CAiEat(AiName::Eat, line, place, meal) {}

  void Init() override;
  void Update(float step) override;
  void End() override;

 protected:
  CAiEat(std::string_view name, CLinerChar& line, CDeco& place, ShoppingItem meal);

  // Turns the owner to its meal and starts its action; answers where it holds the meal.
  virtual engine::Point settle(CDeco& place);

 private:
  void holdMeal(engine::Point hand);

  CLinerChar& line_;  // lives as long as the place
  std::weak_ptr<CDeco> place_;
  ShoppingItem meal_;
  float elapsed_ = 0;
  engine::NodePtr icon_;
};

class CAiSit : public CAiEat {
 public:
  CAiSit(CLinerChar& line, CDeco& chair, ShoppingItem meal)
      : CAiEat(AiName::Sit, line, chair, meal) {}

  void End() override;

 protected:
  engine::Point settle(CDeco& chair) override;
};

}  // namespace pell
