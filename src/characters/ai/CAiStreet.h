// The ways in and out: through a door, and along the street that runs behind the store's two walls
// at local x = 0 and local y = 0.
#pragma once

#include "characters/ai/CAiMove.h"
#include "engine/base/Geometry.h"

namespace pell {

// From the street to the first block inside a random door. Fails when no door leads anywhere.
class CAiStoreIn : public CAi {
 public:
  CAiStoreIn() : CAi(AiName::StoreIn) {}

  void Init() override;
  void Update(float step) override;

 private:
  enum class Phase { Load, Street, Enter };

  void startOnStreet();
  void walkStreet(float step);
  void enter(float step);

  Phase phase_ = Phase::Load;
  Block door_;
};

class CAiFindDoor : public CAiMove {
 public:
  explicit CAiFindDoor(Block door);

  Block getDoor() const { return door_; }

 private:
  Block door_;
};

// Follows the street the way the owner faces, round the corner if it comes to it, to either end.
class CAiStreetWalk : public CAi {
 public:
  using CAi::CAi;

  void Update(float step) override;
};

class CAiStoreOut : public CAiStreetWalk {
 public:
  explicit CAiStoreOut(Block door) : CAiStreetWalk(AiName::StoreOut), door_(door) {}

  void Init() override;
  void Update(float step) override;

 private:
  Block door_;
  bool onStreet_ = false;
};

class CAiPasserby : public CAiStreetWalk {
 public:
  CAiPasserby() : CAiStreetWalk(AiName::Passerby) {}

  void Init() override;
};

// A stroller's way home, to either end of the sidewalk.
class CAiOutByOutSide : public CAiMoveByOutSide {
 public:
  CAiOutByOutSide();
};

Block randomSidewalkEnd();

}  // namespace pell
