// Many decorations that share one picture, such as floor tiles, drawn from a single node.
#pragma once

#include <map>

#include "engine/graphics/Sprite.h"

namespace pell {

class CDeco;

class CDecoBatchNode : public engine::Node {
 public:
  explicit CDecoBatchNode(engine::PicturePtr picture) : picture_(std::move(picture)) {}
  // Of the decoration's first picture; none when it has none.
  static std::shared_ptr<CDecoBatchNode> createWithDeco(const CDeco& deco);
  static std::shared_ptr<CDecoBatchNode> createWithTexture(engine::PicturePtr picture);

  void addDeco(const CDeco& deco);
  void removeDeco(const CDeco& deco);
  bool containDeco(const CDeco& deco) const { return sprites_.contains(&deco); }
  // Nothing is drawn while it isn't loaded.
  void loaded(bool loaded);

  void update(float /*seconds*/) override { stopUpdates(); }
  void render(engine::Canvas& canvas, const engine::DrawState& parentState) override;

 private:
  engine::PicturePtr picture_;
  std::map<const CDeco*, std::shared_ptr<engine::Sprite>> sprites_;
  bool loaded_ = true;
};

}  // namespace pell
