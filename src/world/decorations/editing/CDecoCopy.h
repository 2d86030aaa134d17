// The faint copy that stays behind while the edit mode drags a decoration. It has no pictures of
// its own: it draws its source's a second time.
#pragma once

#include "engine/scene/Node.h"
#include "world/Grid.h"

namespace pell {

class CDeco;

class CDecoCopy : public engine::Node {
 public:
  explicit CDecoCopy(CDeco* source);

  void render(engine::Canvas& canvas, const engine::DrawState& parentState) override;

 private:
  std::weak_ptr<CDeco> source_;
  Direction direction_ = Direction::FrontLeft;
  engine::Point offset_;
};

}  // namespace pell
