// Nodes that keep a list of the decorations they draw, for grouping a store by kind. The ground
// orders everything on one depth ladder and needs none of them.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pell {

class CDeco;

class CGroundLayerFloors : public engine::Node {
 public:
  void addDeco(CDeco* deco);
  void removeDeco(CDeco* deco);
  void Clear();
  const std::vector<CDeco*>& getDecoList() const { return decos_; }

 private:
  std::vector<CDeco*> decos_;
};

class CGroundLayerWalls : public CGroundLayerFloors {};
class CGroundLayerObjects : public CGroundLayerFloors {};

}  // namespace pell
