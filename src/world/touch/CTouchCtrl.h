// Turns the touches that reach the world into taps, scrolls and zooms: it filters the jitter of a
// resting finger and passes the rest to the active handler.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "world/touch/CTouch.h"

namespace pell {

enum class TouchHandler {
  None = 0,
  Idle = 1,
  Scroll = 2,
  Zoom = 3,
  Edit = 4,
  Deco = 5,
  Visit = 7,
  SwapDeco = 8,
  Tutorial = 9,
};

class CTouchCtrl : public Singleton<CTouchCtrl> {
 public:
  CTouchCtrl();

  bool Initialize();
  void Clear() { points_.clear(); }
  void Destroy() { Clear(); }

  // A mode without a handler of its own restarts the active one.
  void setMode(TouchHandler mode);
  // Back to the resting handler of the world's current mode.
  void autoMode();
  bool isMode(TouchHandler mode) const { return mode_ == mode; }
  CTouch* handler() const { return active_; }

  void onTouchesBegan(Touches touches);
  void onTouchesMoved(Touches touches);
  void onTouchesEnded(Touches touches);
  void onTouchesCancelled(Touches touches);

  engine::Point currentPoint() const { return current_; }
  const std::vector<engine::Point>& points() const { return points_; }
  // The point of the ground under the current touch.
  engine::Point getGroundPoint() const;
  // The same for a point measured from the top left of an unscaled view.
  engine::Point getGroundPoint(engine::Point fromTopLeft) const;

 private:
  std::map<TouchHandler, std::unique_ptr<CTouch>> handlers_;
  TouchHandler mode_ = TouchHandler::None;
  CTouch* active_ = nullptr;
  std::vector<engine::Point> points_;
  engine::Point current_;
  engine::Point start_;
  bool ignoringJitter_ = false;
};

}  // namespace pell
