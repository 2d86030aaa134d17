// The touch controller's handlers. One is active at a time and gets the fingers on the world.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Input.h"

namespace pell {

// The fingers of one event; never empty.
using Touches = std::span<const engine::Touch>;

// The older way to pass fingers, which no source of touches uses.
struct TouchSet {
  engine::Point position;  // of the first finger, in the scene
};

class CTouch {
 public:
  virtual ~CTouch() = default;

  virtual void Init() {}
  virtual void Clear() {}
  virtual void onTouchesBegan(Touches) {}
  // One moving finger starts a scroll, more start a zoom.
  virtual void onTouchesMoved(Touches touches);
  virtual void onTouchesEnded(Touches) {}
  virtual void onTouchesCancelled(Touches) {}
};

// Waits for a tap: one on a goods stand opens that stand's products.
class CTouchIdle : public CTouch {
 public:
  void onTouchesEnded(Touches touches) override;

  void cancelSelected() {}  // a tap holds no selection beyond its end
  void Update() {}
  void UpdateSelected() {}
};

// A handler during which the game draws at its faster rate.
class CTouchGesture : public CTouch {
 public:
  void Init() override;
  void Clear() override;
  void onTouchesCancelled(Touches touches) override;
};

// Drags the camera.
class CTouchScroll : public CTouchGesture {
 public:
  void Init() override;
  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;

 private:
  void remember();

  engine::Point ground_;
  engine::Point finger_;
  bool interrupted_ = false;
};

// Scales the ground by the change in the girth of the controller's points.
class CTouchZoom : public CTouchGesture {
 public:
  void onTouchesMoved(Touches touches) override;
  void onTouchesEnded(Touches touches) override;
  void onTouchesCancelled(Touches touches) override { onTouchesEnded(touches); }

 private:
  void PointsLength();
  void SetAnchorPoint(Touches touches);

  engine::Point anchor_;
  float scale_ = 1;
  int previousLength_ = 0;
};

}  // namespace pell
