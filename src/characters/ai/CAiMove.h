// The walking states: search a path, then follow it in straight legs from block centre to block
// centre. A walk that finds no way fails.
#pragma once

#include <optional>

#include "characters/ai/AStar.h"
#include "characters/ai/CAi.h"

namespace pell {

class CAiMove : public CAi {
 public:
  explicit CAiMove(std::string_view name = AiName::Move);

  void Init() override;
  void Update(float step) override;
  void onDisplaced() override;
  void setEndPoint(Block block) { endPoint_ = block; }
  Block getEndPoint() const { return endPoint_; }

 protected:
  CAiMove(std::string_view name, std::unique_ptr<AStar> search);

  // Starts the search from the owner's block to the end point.
  void findWay();
  virtual void nextMove();
  virtual void finish();
  virtual void noWay() { fail(); }
  virtual void inPlace() { End(); }
  virtual void center();
  // Comes to rest on the centre of the block.
  void halt();

 private:
  enum class Phase { Find, FindComplete, NoWay, Move };

  void walk(float step);

  std::unique_ptr<AStar> search_;
  Phase phase_ = Phase::Find;
  Block endPoint_;
  std::optional<Block> waypoint_;
  std::optional<Direction> leg_;
};

class CAiMoveByOutSide : public CAiMove {
 public:
  explicit CAiMoveByOutSide(std::string_view name = AiName::MoveByOutSide);

  void Init() override;
};

}  // namespace pell
