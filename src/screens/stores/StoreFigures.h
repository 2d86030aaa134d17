// The little people in a store's row: its manager, its clerks and its pacing customers. They are
// only pictures, and have nothing to do with the characters of the shop floor.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

namespace pell {

class StoreCharBase : public engine::Node {
 public:
  enum class State { Idle, Moving };

  // A figure that isn't in the table stays empty.
  void Init(unsigned uid);
  void SetState(State state);
  virtual void SetFastMove(bool) {}
  virtual void SetMove() {}
  virtual void SetDie() {}
  virtual void SetAppear() {}
  virtual void SetIdle() {}
  virtual void SetNone() {}
  virtual void SetPause() {}
  virtual void SetResume() {}
  virtual void EndAnimation() {}
  virtual void Update(float) {}

  void PlaySpineAnimation(std::string_view name, bool loop);
  void AddSpineAnimation(std::string_view name, bool loop, float delay);
  void SetSpineTimeScale(float scale);
  void Clear() { detach(); }

 protected:
  template <class Figure>
  static std::shared_ptr<Figure> createFigure(unsigned uid) {
    const auto figure = engine::create<Figure>();
    figure->Init(uid);
    return figure;
  }

 private:
  void enter(State state);

  State state_ = State::Idle;
  std::shared_ptr<engine::Skeleton> skeleton_;
};

// The manager.
class StoreCharStaff : public StoreCharBase {
 public:
  static auto CreateCharacter(unsigned uid) { return createFigure<StoreCharStaff>(uid); }
};

// A clerk.
class StoreCharAlba : public StoreCharBase {
 public:
  static auto CreateCharacter(unsigned uid) { return createFigure<StoreCharAlba>(uid); }
};

// A customer, who paces to and fro about its parent's origin.
class StoreCharGuest : public StoreCharBase {
 public:
  static std::shared_ptr<StoreCharGuest> CreateCharacter(unsigned uid, int offset);

  // Sets off to the left, from `offset` past the right end of the walk.
  void SetCharacter(int offset);
  // Takes effect at the next turn.
  void SetFastMove(bool fast) override { fast_ = fast; }

 private:
  float moveTime() const { return fast_ ? 3 : 6; }
  void turnAndWalk(float distance, float seconds, void (StoreCharGuest::*onEnd)());
  void OnEnterMoveEnd();
  void OnExitMoveEnd();

  bool fast_ = false;
};

}  // namespace pell
