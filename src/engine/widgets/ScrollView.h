// A clipped window on taller content that follows the finger and the wheel, coasts, and bounces
// back from its ends. It has no scroll bar.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

enum class ScrollEvent { Moved, ReachedTop, ReachedBottom };

class ScrollView : public Widget {
 public:
  explicit ScrollView(Size view = {});

  // The inner container: what scrolls is added to it. It is never lower than the view.
  Node& content() const { return *content_; }
  // Keeps the distance scrolled from the top, as far as the new height allows.
  void setContentHeight(float height);
  void setSize(Size view) override;

  // The container's corner: y is (view height - content height) at the top and 0 at the bottom.
  Point contentPosition() const { return content_->position(); }
  // Stops any coasting. The position is kept within the ends; x is always 0.
  virtual void setContentPosition(Point position);
  // Glides there, or jumps when the time is 0.
  void scrollTo(float contentY, float seconds);
  void jumpToTop();

  // Hears of the moves that the player makes or `scrollTo` glides; jumps are silent.
  void setScrollListener(std::function<void(ScrollEvent)> listener);

  // For the widgets inside: shows the view a finger that they hold. Answers true when the finger
  // scrolls, and so is not theirs to press with.
  bool intercept(const Touch& touch);

  bool onTouch(const Touch& touch) override;
  bool onWheel(Point scenePoint, float notchesUp) override;
  void update(float seconds) override;

 protected:
  // Where the content should come to rest in place of `contentY`, for a view that snaps.
  virtual std::optional<float> snap(float /*contentY*/) const { return std::nullopt; }
  // How far one notch of the wheel scrolls.
  virtual float wheelStep() const;
  float topY() const;
  float withinEnds(float contentY) const;
  void onEnterScene() override;
  void onLeaveScene() override;

 private:
  struct Drag {
    int finger = 0;
    bool scrolling = false;
    float travel = 0;  // since the last frame
  };
  struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
  };

  void follow(const Touch& touch);
  void release();
  void coast(float seconds);
  void moveContent(float contentY);

  NodePtr content_;
  float contentHeight_ = 0;
  float speed_ = 0;
  std::optional<Drag> drag_;
  std::optional<Glide> glide_;
  std::function<void(ScrollEvent)> listener_;
};

}  // namespace engine
