/*
 * Keeps one sprite per decoration, all made from the batch's single picture, in a map keyed by the
 * decoration's address. Position, mirroring and anchor are copied when a decoration is added, so
 * one that moves or turns has to be removed and added again. The map doesn't own its decorations:
 * take each out before it is destroyed.
 */
#include "world/decorations/editing/CDecoBatchNode.h"

#include "ui/movie/CMoviePlay.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/pictures/CDecoLayer.h"
#include "world/decorations/pictures/CDecoStructure.h"

namespace pell {

using namespace engine;

namespace {

const CMoviePlay* firstPictureOf(const CDeco& deco) {
  const CDecoLayer* layer = deco.getStructure()->getLayer(0);
  return layer ? layer->getMoviePlay().get() : nullptr;
}

}  // namespace

std::shared_ptr<CDecoBatchNode> CDecoBatchNode::createWithDeco(const CDeco& deco) {
  const CMoviePlay* picture = firstPictureOf(deco);
  return picture ? createWithTexture(picture->picture()) : nullptr;
}

std::shared_ptr<CDecoBatchNode> CDecoBatchNode::createWithTexture(PicturePtr picture) {
  return picture ? create<CDecoBatchNode>(std::move(picture)) : nullptr;
}

void CDecoBatchNode::addDeco(const CDeco& deco) {
  const CMoviePlay* picture = firstPictureOf(deco);
  if (!picture || containDeco(deco)) return;
  const Point center = deco.getData()->center;
  const auto sprite = add(create<Sprite>(picture_));
  // A decoration at (200, 100) with its centre at (30, 10) puts the sprite at (170, 110).
  sprite->setPosition(deco.position() + Point{-center.x, center.y});
  sprite->setMirrored(isMirrored(deco.getDirection()));
  sprite->setAnchor(picture->anchor());
  sprites_[&deco] = sprite;
}

void CDecoBatchNode::removeDeco(const CDeco& deco) {
  // `extract` gives an empty handle for a decoration that was never added, and nothing happens.
  if (const auto entry = sprites_.extract(&deco)) entry.mapped()->detach();
}

void CDecoBatchNode::loaded(bool loaded) {
  loaded_ = loaded;
  if (!loaded) startUpdates();
}

void CDecoBatchNode::render(Canvas& canvas, const DrawState& parentState) {
  if (loaded_) Node::render(canvas, parentState);
}

}  // namespace pell
