/*
 * Builds a decoration's layers from its record and shows them in the "stand" action, either
 * centred on the icon's origin or offset by the record's centre. Later calls change the action,
 * direction or scale of that same structure.
 */
#include "world/decorations/editing/CDecoIcon.h"

#include "world/decorations/CDecoMgr.h"
#include "world/decorations/pictures/CDecoStructure.h"

namespace pell {

using namespace engine;

CDecoIcon::CDecoIcon(unsigned uid, bool centred) : structure_(add(create<CDecoStructure>())) {
  setData(uid, centred);
}

void CDecoIcon::setData(unsigned uid, bool centred) {
  const DataDeco* data = CDecoMgr::getInstance().getData(uid);
  // An unknown uid keeps the previous record and pictures.
  if (!data) return;
  data_ = data;
  structure_->build(*data, CDecoStructure::Parts::LayersOnly);
  setAction("stand");
  structure_->setPosition(centred ? -structure_->getRenderRect().middle()
                                  : Point{-data->center.x, data->center.y});
}

void CDecoIcon::setAction(std::string_view name) {
  if (const DataDecoAnimation* animation = data_ ? data_->getAnimation(name) : nullptr) {
    structure_->setSequence(animation->seq);
  }
}

void CDecoIcon::setRotation(Direction direction) { structure_->setDirection(direction); }

void CDecoIcon::setSize(float longerSide) {
  const Size drawn = structure_->getRenderRect().size();
  // Pictures of 80 by 50 asked for a side of 40 get the scale 40 / 80 = 0.5. The check avoids
  // dividing by zero when nothing is drawn.
  if (!drawn.empty()) setScale(longerSide / std::max(drawn.width, drawn.height));
}

bool CDecoIcon::loaded() const { return structure_->loaded(); }

}  // namespace pell
