/*
 * Places pieces on the two wall lines and turns them to face the store. setBlockPoint picks the
 * wall and turnToWall the view, while the canBuild overrides look up what already hangs on the
 * tile. The sign has its own way of turning and can show an animated banner.
 */
#include "world/decorations/kinds/CDecoWall.h"

#include <utility>

#include "core/data/DataUIMgr.h"
#include "core/text/CStringUtil.h"
#include "engine/scene/Action.h"
#include "engine/text/Label.h"
#include "ui/movie/CMoviePlay.h"
#include "world/Field.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

bool WallPiece::canPlace(Block block) const { return Field::isWall(block); }

void WallPiece::setBlockPoint(Block block) {
  // The stored block is clamped, while the tests below read the raw one: (-1, 4) is stored as (0,
  // 4) and still turns to FrontRight.
  CDeco::setBlockPoint({std::max(block.x, 0), std::max(block.y, 0)});
  // Row 0 is tested first, so the corner (0, 0) gets FrontLeft. A block off both lines isn't
  // turned.
  if (block.y < 1) {
    turnToWall(Direction::FrontLeft);
  } else if (block.x < 1) {
    turnToWall(Direction::FrontRight);
  }
}

// The left wall is in shade, so it has pictures of its own: the back view.
void WallPiece::turnToWall(Direction direction) {
  if (!getData()) return;
  setRotation(direction);
  const bool leftWall = direction == Direction::FrontRight;
  face(getDirection(), isMirrored(getDirection()), !leftWall, leftWall);
}

bool WallPiece::hasTile(Block block) {
  return CGroundMgr::getInstance().getTileNode(block) != nullptr;
}

CDeco* WallPiece::pieceAt(Block block, DecoType type) const {
  const CTileNode* tile = CGroundMgr::getInstance().getTileNode(block);
  return tile ? tile->getDecoByType(type) : nullptr;
}

bool WallPiece::isOnlyOfItsTypeAt(Block block) const {
  const CDeco* present = pieceAt(block, getType());
  // The piece itself is no obstacle, so it can be put back where it stands.
  return !present || present == this;
}

bool CDecoWall::canBuild(Block block) const {
  // A wall that isn't visible is behind a door.
  const CDeco* wall = pieceAt(block, DecoType::Wall);
  // A bare tile takes a wall, and a visible wall may be replaced by one with another UID.
  return canPlace(block) && hasTile(block) &&
         (!wall || (wall->visible() && wall->getUID() != getUID()));
}

bool CDecoWallDeco::canBuild(Block block) const {
  const CDeco* wall = pieceAt(block, DecoType::Wall);
  return canPlace(block) && wall && wall->visible() && isOnlyOfItsTypeAt(block);
}

bool CDecoWallMoulding::canBuild(Block block) const {
  // Unlike CDecoWallDeco, this accepts a hidden wall, so a moulding can run above a door.
  return canPlace(block) && pieceAt(block, DecoType::Wall) && isOnlyOfItsTypeAt(block);
}

bool CDecoSign::canPlace(Block block) const { return WallPiece::canPlace(block) && hasTile(block); }

bool CDecoSign::canBuild(Block block) const { return canPlace(block) && isOnlyOfItsTypeAt(block); }

bool CDecoSign::setRotation(Direction direction) {
  if (CDeco::setRotation(direction) && direction == Direction::FrontRight) {
    face(direction, true, false, false);
  }
  return true;
}

void CDecoSign::showToluTime(bool show) {
  // The node's presence serves as the on/off state, so a second show doesn't restart the
  // animation.
  if (show == (toluTime_ != nullptr)) return;
  if (!show) {
    std::exchange(toluTime_, nullptr)->detach();
    return;
  }
  toluTime_ = add(engine::create());
  toluTime_->setPosition(balloonPlace());
  toluTime_->add(CMoviePlay::create("effect_siren"));

  DataUIMgr& ui = DataUIMgr::getInstance();
  CStringUtil& strings = CStringUtil::getInstance();
  const Point down = ui.getPosition("deco_sign_tolu_bonus_down");
  const Point up = ui.getPosition("deco_sign_tolu_bonus_up");
  const auto banner = toluTime_->add(CMoviePlay::create("theme_shop_slot_tolu_time.png"));
  const auto label = banner->add(strings.CreateUI("popup_deco_shop_theme_tolu_time_string",
                                                  strings.getString("TOLU_TIME_PLUS")));
  label->setAlignment(Align::Middle, Align::Middle);
  banner->setPosition(down);
  banner->setOpacity(0);
  // Moves and fades in for 0.5, waits 5, then moves back and fades out for 0.5. The siren and the
  // parent node stay until showToluTime(false).
  banner->run(act::sequence(act::together(act::moveTo(0.5f, up), act::fadeTo(0.5f, 255)),
                            act::wait(5),
                            act::together(act::moveTo(0.5f, down), act::fadeTo(0.5f, 0))));
}

}  // namespace pell
