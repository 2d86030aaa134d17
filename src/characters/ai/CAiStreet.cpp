/*
 * Moves characters between the street and the store, and along the street past it. Coming in, the
 * owner waits until it is loaded, walks the street until level with the door, then turns inwards;
 * going out reverses this and carries on as a street walk. The helpers at the top reduce both
 * walls to one case by choosing axis and direction from the door's block, so the states hardly
 * need to know which wall they deal with.
 */
#include "characters/ai/CAiStreet.h"

#include "characters/CChar.h"
#include "characters/LocalSpace.h"
#include "core/CGameShare.h"
#include "core/util/Bearings.h"
#include "core/util/Numbers.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {

using engine::Point;
using enum Direction;

namespace {

constexpr float StreetLength = Local::edgeOf(14);

bool isInLeftWall(Block door) { return door.x == 0; }
Direction inwards(Block door) { return isInLeftWall(door) ? FrontRight : FrontLeft; }
// Along the door's wall, away from the store's far corner.
Direction downStreet(Block door) { return isInLeftWall(door) ? FrontLeft : FrontRight; }

// The point of the street outside the door's wall that is level with `local`.
Point ontoStreet(Block door, Point local) {
  return isInLeftWall(door) ? Point{0, local.y} : Point{local.x, 0};
}

bool isBlocked(Block block) { return CCollisionInfo::getInstance().isCollision(block); }

// People come in by a door's near half and leave by its far half, so they don't meet head-on.
Block entrance(Block door) {
  // Only the preferred half is tested: the other one is answered without a check, even if it is
  // blocked as well.
  const auto [far, near] = CDecoDoor::insideBlocks(door);
  return isBlocked(near) ? far : near;
}

Block wayOut(Block door) {
  const auto [far, near] = CDecoDoor::insideBlocks(door);
  return isBlocked(far) ? near : far;
}

}  // namespace

void CAiStoreIn::Init() {
  std::vector<Block> doors;
  for (const CDeco* door : CDecoMgr::getInstance().getGroup(DecoType::Door))
    if (!static_cast<const CDecoDoor*>(door)->getRegion().empty())
      doors.push_back(door->getBlockPoint());
  if (doors.empty()) {
    // With no door to enter by, the owner is given a walk past the store to do instead.
    owner().queueAi<CAiPasserby>();
    return fail();
  }

  door_ = randomOf(doors);
  startOnStreet();
  owner().setAction(CharAction::Walk);
  owner().setVisible(owner().loaded());
  // An owner that is already loaded skips Load; any other stays hidden until an update finds it
  // loaded.
  if (owner().loaded()) phase_ = Phase::Street;
}

// Just before the door or just past it, unless that would be beyond the end of the wall.
void CAiStoreIn::startOnStreet() {
  const auto& share = CGameShare::getInstance();
  // With a fieldHeight of 10, a left-wall door at {0, 8} ends the wall: starting past it would
  // mean y = 10, so the owner has to come from the corner's side.
  const bool endsWall =
      isInLeftWall(door_) ? door_.y == share.fieldHeight - 2 : door_.x == share.fieldWidth - 2;
  const bool fromCorner = drawsOdd() || endsWall;
  // Adding 2 to both coordinates suits either wall, since ontoStreet drops the one across it. For
  // a door at {0, 4} the walk starts at the edge of y = 4 or of y = 6, with x at 0.
  const Block start = fromCorner ? door_ : door_ + Block{2, 2};
  owner().setLocalPoint(ontoStreet(door_, {Local::edgeOf(start.x), Local::edgeOf(start.y)}));
  owner().setDirection(fromCorner ? downStreet(door_) : reverseDirection(downStreet(door_)));
  owner().sort();
}

void CAiStoreIn::Update(float step) {
  switch (phase_) {
    case Phase::Load:
      owner().setVisible(owner().loaded());
      if (owner().loaded()) phase_ = Phase::Street;
      break;
    case Phase::Street:
      walkStreet(step);
      break;
    case Phase::Enter:
      enter(step);
      break;
  }
}

void CAiStoreIn::walkStreet(float step) {
  const Direction heading = owner().getDirection();
  const Point turn = ontoStreet(door_, Local::centreOf(entrance(door_)));
  owner().MoveAlong(heading, step);
  if (!Local::hasReached(owner().getLocalPoint(), turn, heading)) return;

  // Drops the overshoot of the last step, so that the way in runs straight through the chosen half
  // of the door.
  owner().setLocalPoint(turn);
  if (!drawsOdd()) owner().showEmotion(Emotion::Smile);
  phase_ = Phase::Enter;
}

void CAiStoreIn::enter(float step) {
  owner().MoveAlong(inwards(door_), step);
  // {1, 1} serves both walls: the owner moves along x or y alone, and the heading tells which of
  // them to compare.
  if (!Local::hasReached(owner().getLocalPoint(), Local::centreOf({1, 1}), inwards(door_))) return;
  owner().setAction(CharAction::Idle);
  End();
}

CAiFindDoor::CAiFindDoor(Block door) : CAiMove(AiName::FindDoor), door_(door) {
  // The half of the door is chosen now; furniture put on it later doesn't change the end point.
  setEndPoint(wayOut(door));
}

void CAiStreetWalk::Update(float step) {
  const Direction heading = owner().getDirection();
  owner().MoveAlong(heading, step);

  const Point here = owner().getLocalPoint();
  // Front headings lead away from the corner at {0, 0}, back headings towards it. An owner that
  // starts at {0, StreetLength} facing BackRight walks y down to 0, turns to FrontRight and ends
  // when x reaches StreetLength.
  if (showsFront(heading)) {
    if (Local::hasReached(here, {StreetLength, StreetLength}, heading)) End();
  } else if (Local::hasReached(here, {}, heading)) {
    owner().setLocalPoint({});
    owner().setDirection(heading == BackRight ? FrontRight : FrontLeft);
  }
}

void CAiStoreOut::Init() { owner().setAction(CharAction::Walk); }

void CAiStoreOut::Update(float step) {
  if (onStreet_) return CAiStreetWalk::Update(step);

  const Direction outwards = reverseDirection(inwards(door_));
  owner().MoveAlong(outwards, step);
  // Out of a door in the left wall is a step past the street's line; out of the other, up to it.
  const Point here = owner().getLocalPoint();
  if (isInLeftWall(door_) ? here.x >= 0 : here.y > 0) return;

  // Puts the owner back on the street's line, say from x = -0.5 to 0, because the street walk only
  // moves along the line and would keep the offset.
  owner().setLocalPoint(ontoStreet(door_, owner().getLocalPoint()));
  owner().setDirection(drawsOdd() ? reverseDirection(downStreet(door_)) : downStreet(door_));
  onStreet_ = true;
}

void CAiPasserby::Init() {
  const bool fromRight = drawsOdd();
  owner().setLocalPoint(fromRight ? Point{StreetLength, 0} : Point{0, StreetLength});
  owner().setDirection(fromRight ? BackLeft : BackRight);
  owner().setAction(CharAction::Walk);
  owner().sort();
}

CAiOutByOutSide::CAiOutByOutSide() : CAiMoveByOutSide(AiName::OutByOutSide) {
  setEndPoint(randomSidewalkEnd());
}

Block randomSidewalkEnd() { return drawsOdd() ? Sidewalk::RightEnd : Sidewalk::LeftEnd; }

}  // namespace pell
