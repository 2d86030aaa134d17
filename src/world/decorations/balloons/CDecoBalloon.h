// The status balloon over a decoration. Every floor tile has one and next to none ever shows it, so
// its parts are made when they are first needed.
#pragma once

#include "engine/scene/Node.h"
#include "world/decorations/DecoStates.h"

namespace pell {

struct BalloonRecipe;

class CDecoBalloon : public engine::Node {
 public:
  CDecoBalloon();
  ~CDecoBalloon() override;

  // Asking for the look it has already leaves its motion undisturbed.
  void setState(BalloonLook look);
  BalloonLook getState() const { return look_; }
  void endTransition() { initState(requested_); }
  void setHide(bool hide);
  void onComplete();

  // Both are in the decoration's space.
  bool hit(engine::Point point) const;
  engine::Rect getRect() const;
  void setTouchEnable(bool touchable) { touchable_ = touchable; }
  // Fades the look, but not the rays that turn behind a prize.
  void setOpacity(int opacity) override;

  // A `uiName` is an entry of ui.json.
  void setBack(std::string_view name);
  void setBGActionJump(float delay = 0);
  void addIcon(std::string_view name);
  void setIconScale(float scale);
  void setIconPosition(std::string_view uiName);
  void setIconPosition(engine::Point position);
  void addFront(std::string_view name);
  void setFrontScale(float scale);
  void setFrontPosition(std::string_view uiName);
  void setFrontPosition(engine::Point position);
  void setFrontJump();

  void setProgress(float now, float max);
  void setProgressNowvalue(float now);
  void addProgress(float amount);
  float getProgressPersent() const;
  float getProgressMaxValue() const;
  void setTimeLabel(int seconds);
  int getTime() const;
  void setTimeLabelType(int type);
  void setCount(std::string_view uiName, bool prefix, int count);
  void setCount(bool prefix, int count);

  void setFriendUIThumb(std::string_view, std::string_view) {}
  void setFriendUIAddIcon(std::string_view, std::string_view) {}
  void setFriendUIVisible(bool) {}
  std::string getFriend() const { return {}; }

 private:
  struct Parts;

  Parts& parts();
  void initState(BalloonLook look);
  void resetParts();
  void apply(const BalloonRecipe& recipe);

  std::unique_ptr<Parts> parts_;
  BalloonLook look_ = BalloonLook::None;
  BalloonLook requested_ = BalloonLook::None;
  bool hidden_ = false;
  bool touchable_ = false;
};

}  // namespace pell
