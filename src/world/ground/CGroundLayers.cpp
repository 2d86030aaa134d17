/*
 * Keeps a list of plain pointers beside the node's children; removing a decoration that is not
 * listed does nothing.
 */
#include "world/ground/CGroundLayers.h"

#include "world/decorations/CDeco.h"

namespace pell {

void CGroundLayerFloors::addDeco(CDeco* deco) {
  add(deco->shared());
  decos_.push_back(deco);
}

void CGroundLayerFloors::removeDeco(CDeco* deco) {
  if (std::erase(decos_, deco) > 0) deco->detach();
}

void CGroundLayerFloors::Clear() {
  detachChildren();
  decos_.clear();
}

}  // namespace pell
