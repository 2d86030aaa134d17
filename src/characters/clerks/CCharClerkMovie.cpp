/*
 * Draws a clerk as parts held under one node, which stays hidden until they have all loaded, so
 * that the figure does not first appear half dressed. Parts are made on demand by partAt(), filled
 * by setParts() and merely hidden by removeParts(). Turning passes the new direction to the parts
 * and then sorts them again by a table that has one depth for the front and one for the back.
 */
#include "characters/clerks/CCharClerkMovie.h"

#include <algorithm>
#include <utility>

#include "characters/CCharMgr.h"
#include "characters/LocalSpace.h"
#include "characters/clerks/CCharParts.h"
#include "core/data/DataSystem.h"
#include "engine/scene/Action.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

NodePtr createSpinner(std::string_view picture) {
  const auto spinner = CMoviePlay::create(picture);
  spinner->run(act::rotateBy(0.8f, 360).forever());
  return spinner;
}

CCharClerkMovie::CCharClerkMovie() : holder_(add(create())) {
  // partAt() creates a slot that is missing, so hiding the default slots also makes their parts,
  // and reorderLayers() then finds them.
  for (const auto& layer : DataSystem::getInstance().defaultClerkPartsLayer)
    removeParts(layer.slot);
  reorderLayers(true);
  loaded_ = false;
  holder_->setVisible(false);
}

void CCharClerkMovie::Update(float) {
  if (loaded_) return;
  // Hidden parts are asked as well. Once `loaded_` is true, later calls return early, and
  // setParts() does not reset it.
  loaded_ = std::ranges::all_of(parts_, [](const auto& slot) { return slot.second->loaded(); });
  holder_->setVisible(loaded_);
  if (loaded_) showCircle(false);
}

CCharParts& CCharClerkMovie::partAt(int slot) {
  auto& part = parts_[slot];
  if (!part) {
    part = holder_->add(create<CCharParts>());
    // A new part takes over the current direction, as setDirection() reached only the parts that
    // existed at the time.
    part->setDirection(showsFront(direction_), isMirrored(direction_));
  }
  return *part;
}

// The slot comes from the part's own type, and a pid without data leaves the figure unchanged.
void CCharClerkMovie::setParts(unsigned pid) {
  const DataParts* data = CCharMgr::getInstance().getParts(pid);
  if (!data) return;
  CCharParts& part = partAt(data->type);
  part.setData(data);
  part.setVisible(true);
  resetFrames();
}

void CCharClerkMovie::setParts(int slot, unsigned pid) {
  pid == 0 ? removeParts(slot) : setParts(pid);
}

void CCharClerkMovie::removeParts(int slot) { partAt(slot).setVisible(false); }

unsigned CCharClerkMovie::getPartsPID(int slot) const {
  // Uses find() and not partAt(), so that asking creates no part. A missing slot, or a part
  // without data, gives 0.
  const auto part = parts_.find(slot);
  return part != parts_.end() && part->second->getData() ? part->second->getData()->pid : 0;
}

// All at once, so that the layers move in step.
void CCharClerkMovie::resetFrames() {
  for (const auto& [slot, part] : parts_) part->resetFrame();
}

void CCharClerkMovie::setDirection(Direction direction) {
  direction_ = direction;
  for (const auto& [slot, part] : parts_)
    part->setDirection(showsFront(direction), isMirrored(direction));
  reorderLayers(showsFront(direction));
}

void CCharClerkMovie::reorderLayers(bool front) {
  for (const auto& layer : DataSystem::getInstance().defaultClerkPartsLayer)
    if (const auto part = parts_.find(layer.slot); part != parts_.end())
      part->second->setZ(front ? layer.frontZ : layer.backZ);
}

Rect CCharClerkMovie::rectOf(int slot) const {
  const auto part = parts_.find(slot);
  return part == parts_.end() ? Rect{} : part->second->getRect();
}

Rect CCharClerkMovie::getHeadRect() const { return rectOf(PartsSlot::Head); }

bool CCharClerkMovie::hit(Point point) const {
  return getHeadRect().contains(point) || rectOf(PartsSlot::Body).contains(point);
}

void CCharClerkMovie::showCircle(bool show) {
  if (show && !circle_) {
    circle_ = add(createSpinner("loading_circle.png"));
    circle_->setY(50);
  }
  if (!show && circle_) std::exchange(circle_, nullptr)->detach();
}

void CCharClerkMovie::setBlockPoint(Block block) {
  // getLocalToWorld() reads `block_`, so it has to be set before the position is worked out.
  block_ = Local::onStoreGrid(block);
  setPosition(getLocalToWorld());
}

Point CCharClerkMovie::getLocalToWorld() const { return Local::toWorld(Local::centreOf(block_)); }

}  // namespace pell
