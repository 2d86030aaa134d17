// A clerk's figure: a stack of parts, one to a slot, whose order flips when the clerk turns its
// back.
#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "ui/movie/CLoaded.h"
#include "world/Grid.h"

namespace pell {

class CCharParts;

class CCharClerkMovie : public engine::Node, public CLoaded {
 public:
  CCharClerkMovie();

  void Update(float step);

  void setParts(unsigned pid);
  // Pid 0 hides the slot.
  void setParts(int slot, unsigned pid);
  void removeParts(int slot);
  unsigned getPartsPID(int slot) const;
  void resetFrames();

  void setDirection(Direction direction);
  void reorderLayers(bool front);
  engine::Rect getHeadRect() const;
  bool hit(engine::Point point) const;
  void showCircle(bool show);

  // For a figure that stands on the ground without a character.
  void setBlockPoint(Block block);
  void setBlockPointX(int x) { setBlockPoint({x, block_.y}); }
  void setBlockPointY(int y) { setBlockPoint({block_.x, y}); }
  engine::Point getLocalToWorld() const;

 private:
  CCharParts& partAt(int slot);
  engine::Rect rectOf(int slot) const;

  engine::NodePtr holder_;
  std::map<int, std::shared_ptr<CCharParts>> parts_;
  Direction direction_ = Direction::FrontLeft;
  Block block_;
  engine::NodePtr circle_;
};

// A picture that turns for ever, to show that something is still loading.
engine::NodePtr createSpinner(std::string_view picture);

}  // namespace pell
