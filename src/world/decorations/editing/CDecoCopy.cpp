/*
 * Draws the source's own structure a second time, at the copy's position and fainter. The source
 * is held weakly, so the copy draws nothing once it is gone.
 */
#include "world/decorations/editing/CDecoCopy.h"

#include "world/decorations/CDeco.h"
#include "world/decorations/pictures/CDecoStructure.h"

namespace pell {

using namespace engine;

namespace {

constexpr int CopyOpacity = 100;

}  // namespace

CDecoCopy::CDecoCopy(CDeco* source) {
  // A refused source leaves `source_` empty, and `render` then returns at once.
  if (!source || !source->getData() || source->getType() == DecoType::Sign) return;
  source_ = source->shared<CDeco>();
  direction_ = source->getDirection();
  offset_ = source->getData()->center;
  setPosition(source->position());
}

void CDecoCopy::render(Canvas& canvas, const DrawState& parentState) {
  const auto source = source_.lock();
  if (!source || !visible()) return;
  // Other kinds keep the direction they had when the copy was made; a door's copy turns along with
  // it.
  if (source->getType() == DecoType::Door) direction_ = source->getDirection();
  if (source->getType() == DecoType::Wall) {
    offset_.x = source->isDireciton(direction_) ? 0 : TileHalfWidth;
  }

  CDecoStructure& structure = *source->getStructure();
  // The structure is borrowed: without putting place and opacity back, the source itself would be
  // drawn faint and displaced.
  const Point place = structure.position();
  const int opacity = structure.opacity();
  structure.setPosition(position() +
                        Point{isMirrored(direction_) ? offset_.x : -offset_.x, offset_.y});
  structure.setOpacity(CopyOpacity);
  structure.render(canvas, parentState);
  structure.setPosition(place);
  structure.setOpacity(opacity);
}

}  // namespace pell
