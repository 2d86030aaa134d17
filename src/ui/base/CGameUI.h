// The base of every panel, list row, popup and layout effect: it loads a layout, and acts on the
// layout's nodes by name.
#pragma once

#include "core/text/TextId.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"
#include "ui/base/LayoutAccess.h"

namespace pell {

// How dark the screen goes behind a layout. Any but None also keeps touches from what is below.
enum class Dim { None = 0, Light = 128, Standard = 200, Opaque = 255 };

class CGameUI : public engine::Layer, public LayoutAccess {
 public:
  CGameUI() { setAnchor({0.5f, 0.5f}); }

  // Hides only this node: the layout, which is its sibling, stays.
  virtual void OnAndroidBackKey() { setVisible(false); }
  // Loads the layout and binds its buttons.
  virtual void InitUI() {}
  virtual engine::NodePtr GetUiNode() const { return layout_; }

  // Shows or hides this node and its layout, then runs `onShow` or `onHide`.
  void SetEnableUI(bool show);
  // Puts the layout at a screen anchor in the UI scale, and adds it and then this node to `parent`.
  void attachTo(engine::Node& parent, engine::Point anchor, int layoutZ, int z);

  // Removes a direct child.
  void removeNode(std::string_view name);
  engine::TaskId TweenMoveBy(engine::Node& node, float seconds, engine::Point offset);
  engine::TaskId TweenScaleTo(engine::Node& node, float seconds, float scale);

 protected:
  engine::Layout& loadLayout(std::string_view file, Dim dim = Dim::None);
  engine::Layout& layout() const { return *layout_; }
  engine::Node& searchRoot() override;
  // What a tap on the dimmed cover under the layout does, without a sound. It swallows the tap
  // either way; a layout loaded without a dim has no cover.
  void onScreenCoverTap(std::function<void()> handler);

  // Fills the layout each time it is shown.
  virtual void onShow() {}
  virtual void onHide() {}

  // Offers a rewarded video and answers whether one began; without one the player is told so.
  // A watched video calls `grant` once, shortly after its end, provided this UI still lives: a row,
  // which may be rebuilt meanwhile, leaves the offer to its panel.
  bool offerVideo(std::function<void()> grant);
  // Calls `grant` shortly. Until then `grantPending` holds, and further grants and offers are
  // refused.
  bool grantSoon(std::function<void()> grant);
  bool grantPending() const { return isRunning(pendingGrant_); }

 private:
  std::shared_ptr<engine::Layout> layout_;
  engine::Button* screenCover_ = nullptr;  // owned by the layout
  engine::TaskId pendingGrant_ = 0;
};

// An invisible button far larger than any screen, to be placed at the screen's centre.
std::shared_ptr<engine::Button> createScreenCover();

}  // namespace pell
