// A decoration's pictures by themselves, off the ground, for lists and windows.
#pragma once

#include "engine/scene/Node.h"
#include "ui/movie/CLoaded.h"
#include "world/Grid.h"

namespace pell {

class CDecoStructure;
struct DataDeco;

class CDecoIcon : public engine::Node, public CLoaded {
 public:
  // One that isn't centred stands on its position as the decoration would on a block.
  CDecoIcon(unsigned uid, bool centred);

  void setData(unsigned uid, bool centred);
  void setAction(std::string_view name);
  void setRotation(Direction direction);
  void setColor(engine::Color color) { setTint(color); }
  // Scales it so that its longer side has this length.
  void setSize(float longerSide);
  using Node::setSize;
  bool loaded() const override;

 private:
  const DataDeco* data_ = nullptr;
  std::shared_ptr<CDecoStructure> structure_;
};

}  // namespace pell
