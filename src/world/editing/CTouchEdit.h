// The touch handlers of the modes that no screen enters: editing, visiting, swapping and the
// tutorial.
#pragma once

#include "engine/scene/Node.h"
#include "world/touch/CTouch.h"

namespace pell {

class CDeco;

// The controller never passes a `TouchSet`, so to it each of these handlers is a plain `CTouch`,
// and a moving finger scrolls.
class CTouchBySet : public CTouch {
 public:
  using CTouch::onTouchesBegan;
  using CTouch::onTouchesCancelled;
  using CTouch::onTouchesEnded;
  using CTouch::onTouchesMoved;

  virtual void onTouchesBegan(TouchSet) {}
  virtual void onTouchesMoved(TouchSet) {}
  virtual void onTouchesEnded(TouchSet) {}
  virtual void onTouchesCancelled(TouchSet) {}
};

class CTouchEdit : public CTouchBySet {
 public:
  bool isMoving() const { return false; }
  void setMoving(bool) {}
  void showWallDeco() {}

  void showCopy(CDeco* deco);  // none removes it
  // Points are in the ground's space.
  void moveCopy(engine::Point point);
  // Takes the decoration, and whatever stands on it, to the block under the point.
  void moveDeco(engine::Point point, CDeco* deco);

  engine::Point grabOffset;  // of the finger, from the decoration

 private:
  std::weak_ptr<engine::Node> copy_;
};

class CTouchDeco : public CTouchEdit {
 public:
  void onTouchesEnded(TouchSet) override { setMoving(false); }
  void onTouchesCancelled(TouchSet) override { setMoving(false); }
};

// Selects the decoration under a finger that comes down.
class CTouchSelect : public CTouchBySet {
 public:
  CDeco* selected() const { return selected_.lock().get(); }
  void cancelSelected() { selected_.reset(); }

  void onTouchesBegan(TouchSet touches) override;
  void onTouchesMoved(TouchSet) override { cancelSelected(); }
  void onTouchesEnded(TouchSet) override { cancelSelected(); }
  void onTouchesCancelled(TouchSet) override { cancelSelected(); }

 private:
  std::weak_ptr<CDeco> selected_;
};

class CTouchVisit : public CTouchSelect {
 public:
  void Init() override { cancelSelected(); }
};

class CTouchSwapDeco : public CTouchSelect {
 public:
  void onTouchesBegan(TouchSet touches) override;
};

// Its selection outlasts the touch.
class CTouchTutorial : public CTouchVisit {
 public:
  void onTouchesMoved(TouchSet) override {}
  void onTouchesEnded(TouchSet) override {}
  void Update() {}
};

}  // namespace pell
