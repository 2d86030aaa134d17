/*
 * Searches a path one step per update, then walks it one waypoint at a time. Init finishes at once
 * if the owner already stands on the end point; otherwise Update goes from Find through
 * FindComplete to Move, or to NoWay when the search is exhausted. Subclasses change what arrival
 * or failure means by overriding finish, inPlace and noWay.
 */
#include "characters/ai/CAiMove.h"

#include "characters/CChar.h"
#include "characters/LocalSpace.h"

namespace pell {

CAiMove::CAiMove(std::string_view name) : CAiMove(name, std::make_unique<AStar>()) {}

CAiMove::CAiMove(std::string_view name, std::unique_ptr<AStar> search)
    : CAi(name), search_(std::move(search)) {}

void CAiMove::Init() {
  if (endPoint_ == owner().getBlockPoint()) return finish();
  center();
  findWay();
}

void CAiMove::findWay() {
  search_->Set(owner().getBlockPoint(), endPoint_);
  owner().setAction(CharAction::Find);
  phase_ = Phase::Find;
}

void CAiMove::onDisplaced() { findWay(); }

void CAiMove::Update(float step) {
  switch (phase_) {
    case Phase::Find:
      if (search_->isExhausted())
        phase_ = Phase::NoWay;
      else if (search_->stepByFind())
        phase_ = Phase::FindComplete;
      break;
    case Phase::NoWay:
      noWay();
      break;
    case Phase::FindComplete:
      owner().setAction(CharAction::Walk);
      phase_ = Phase::Move;
      nextMove();
      break;
    case Phase::Move:
      walk(step);
      break;
  }
}

void CAiMove::nextMove() {
  const Block here = owner().getBlockPoint();
  waypoint_ = here == endPoint_ ? std::nullopt : search_->popResultPoint();
  if (!waypoint_) return finish();

  const Direction leg = Local::facing(here, *waypoint_);
  // A step may overshoot a centre. On a straight leg that is kept, so the walk stays even; a turn,
  // like the first leg, starts from the centre, or the owner would walk beside the middle of the
  // blocks.
  if (leg_ != leg) center();
  leg_ = leg;
}

void CAiMove::walk(float step) {
  if (!waypoint_) return inPlace();
  // Furniture may have been put down on the path since it was found.
  if (search_->isCollision(*waypoint_)) {
    center();
    return findWay();
  }
  owner().MoveAlong(*leg_, step);
  if (Local::hasReached(owner().getLocalPoint(), Local::centreOf(*waypoint_), *leg_)) nextMove();
}

void CAiMove::center() { owner().setBlockPoint(owner().getBlockPoint()); }

void CAiMove::halt() {
  center();
  owner().setAction(CharAction::Idle);
}

void CAiMove::finish() {
  halt();
  End();
}

CAiMoveByOutSide::CAiMoveByOutSide(std::string_view name)
    : CAiMove(name, std::make_unique<AStarByOutSide>()) {}

// Unlike CAiMove::Init, this starts the search without centring the owner first.
void CAiMoveByOutSide::Init() {
  if (getEndPoint() == owner().getBlockPoint()) return finish();
  findWay();
}

}  // namespace pell
