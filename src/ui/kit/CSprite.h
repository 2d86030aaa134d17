// The kit's plain pieces: a sprite placed by a named rectangle, the holder of a list's view, and
// the circle that turns while something loads.
#pragma once

#include "engine/graphics/Sprite.h"

namespace pell {

class CLoaded;

// Hands the opacity to those children that are sprites, and to no other node.
void setSpriteChildrenOpacity(engine::Node& parent, int opacity);

class CSprite : public engine::Sprite {
 public:
  using Ptr = std::shared_ptr<CSprite>;

  CSprite() { setCascading(false); }
  static Ptr create(std::string_view frame = {}) { return create(0, 0, frame); }
  static Ptr create(float x, float y, std::string_view frame);
  static Ptr create(std::string_view layoutName, std::string_view frame);

  void setImage(std::string_view frame);  // of a sheet, never a file
  void setUIPosition(std::string_view layoutName);
  void setOpacity(int opacity) override;  // of its sprite children too
};

// Knows the area that its children belong in, but cuts nothing off.
class ClippingLayer : public engine::Node {
 public:
  explicit ClippingLayer(bool setsView) : setsView_(setsView) {}
  static auto create(bool setsView) { return engine::create<ClippingLayer>(setsView); }

  void setRect(const engine::Rect& rect);
  engine::Rect viewRect() const { return view_; }
  engine::Rect clipRect() const { return clip_; }

 private:
  bool setsView_;
  engine::Rect view_;
  engine::Rect clip_;
};

class UILoadCircle : public engine::Node {
 public:
  using Ptr = std::shared_ptr<UILoadCircle>;

  // It turns until `watched` has loaded; without one, until it is hidden.
  static Ptr create(std::weak_ptr<const CLoaded> watched = {});
  static Ptr create(std::string_view layoutName, std::weak_ptr<const CLoaded> watched = {});

  void Show(bool shown);
  void update(float seconds) override;

 private:
  std::weak_ptr<const CLoaded> watched_;
  engine::NodePtr circle_;
};

}  // namespace pell
