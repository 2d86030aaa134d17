// The ground as the camera.
#include <algorithm>

#include "core/data/DataSystem.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/Field.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

Node& effectLayer() { return *CEffectMgr::getInstance().layer(EffectLayer::Ground); }
Size viewSize() { return CGameShare::getInstance().cameraRect.size(); }

}  // namespace

// The ground is taken to be scaled alike on both axes, so the x scale serves for y too. At zoom
// 1.5 and position -50, a world x of 100 gives 100.
Point CGroundMgr::WorldToScreen(Point world) const { return world * scale().x + position(); }

Point CGroundMgr::PositionToWorld(Point point) const {
  const Point screen = position() + point;
  return {screen.x, director().designSize().height - screen.y};
}

void CGroundMgr::setCamera(Point wanted, bool animated, float seconds) {
  const Rect bounds = DataSystem::getInstance().scrollRect;
  const float zoom = scale().x;
  // The limits scale with the zoom, and the axes use the rectangle differently: x and height cap
  // the position from above, width and y from below. With a view 700 wide, x 100, width 1000 and
  // zoom 1, a wanted 250 becomes 100 and a wanted -400 becomes -300. If the two limits cross, the
  // lower one wins, since max comes last.
  const Point target{
      std::max(std::min(wanted.x, bounds.x * zoom), viewSize().width - bounds.width * zoom),
      std::max(std::min(wanted.y, bounds.height * zoom), viewSize().height - bounds.y * zoom)};

  stop(glide_);  // or it would fight the new move
  if (animated) {
    glide_ = run(act::moveTo(seconds, target).eased(ease::sineInOut));
  } else {
    setPosition(target);
  }
  effectLayer().setPosition(target);
}

void CGroundMgr::setCenter() {
  const Block end = Field::end();
  setCamera(-blockToWorld(Block{end.x / 2, end.y / 2}), false);
}

void CGroundMgr::lookAt(Point offset, Block block, bool animated) {
  // A negative coordinate on either axis means the street, whose point is taken OutsideDrop lower.
  const bool onStreet = block.x < 0 || block.y < 0;
  const Point world = blockToWorld(block) + offset - Point{0, onStreet ? OutsideDrop : 0};
  // Solves WorldToScreen for the position: with the middle at 360, world x 100 and zoom 1.5 the
  // ground goes to 210, before setCamera clamps it.
  setCamera(viewSize().middle() - world * scale().x, animated);
}

void CGroundMgr::setCameraTile(Block block, bool animated) { lookAt({}, block, animated); }

void CGroundMgr::setCameraDeco(const CDeco* deco, bool animated) {
  if (!deco || !deco->getData()) return;
  const Point center = deco->getData()->center;
  lookAt({-center.x, center.y}, deco->getBlockPoint(), animated);
}

void CGroundMgr::setCameraDeco(unsigned sid, bool animated) {
  setCameraDeco(CDecoMgr::getInstance().getDecoBySID(sid), animated);
}

void CGroundMgr::setZoom(float zoom, Point /*anchor*/) {
  setScale(zoom);
  effectLayer().setPosition(position());
  effectLayer().setScale(zoom);
}

void CGroundMgr::setZoomTo(float zoom, float seconds) {
  const Action scaling = act::scaleTo(seconds, zoom).eased(ease::sineInOut);
  run(scaling);
  effectLayer().run(scaling);
}

void CGroundMgr::setScaleReturn() {
  // An exact comparison, so only a zoom of precisely zoomMin brings the ground back to the centre.
  if (scale().x == DataSystem::getInstance().zoomMin) setCenter();
}

}  // namespace pell
