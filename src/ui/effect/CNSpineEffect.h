// A node that plays a skeleton effect. One that plays once removes itself shortly after its end;
// one that loops or is kept stays until its owner removes it.
#pragma once

#include "engine/scene/Node.h"
#include "ui/effect/EffectId.h"

namespace engine {
class Skeleton;
}

namespace pell {

class CNEffect : public engine::Node {
 public:
  virtual void Init(EffectId, engine::Point, const std::string& /*resourceName*/, int /*z*/) {}
  virtual void PlayEffect(engine::Point) {}
  virtual void EndEffect() {}
  virtual void Clear() { detach(); }
  virtual void PlayEffectAni(std::string_view /*animation*/, bool /*loop*/, float /*scale*/,
                             unsigned /*soundUID*/) {}
  virtual void PlayEffectAniAndDontDestroy(std::string_view /*animation*/, float /*scale*/,
                                           unsigned /*soundUID*/) {}
  virtual void PlayEffectStartAniAndLoopAni(std::string_view /*start*/, std::string_view /*loop*/,
                                            float /*scale*/, unsigned /*soundUID*/) {}
  virtual void SetFlipX(bool /*flipped*/) {}

  EffectId uid() const { return uid_; }

 protected:
  EffectId uid_{};
};

class CNSpineEffect : public CNEffect {
 public:
  using Ptr = std::shared_ptr<CNSpineEffect>;

  // The position and z are those of the skeleton within the effect.
  static Ptr CreateEffect(EffectId uid, engine::Point position, const std::string& resourceName,
                          int z);

  void Init(EffectId uid, engine::Point position, const std::string& resourceName, int z) override;
  void EndEffect() override;
  void PlayEffectAni(std::string_view animation, bool loop, float scale,
                     unsigned soundUID) override;
  void PlayEffectAniAndDontDestroy(std::string_view animation, float scale,
                                   unsigned soundUID) override;
  void PlayEffectStartAniAndLoopAni(std::string_view start, std::string_view loop, float scale,
                                    unsigned soundUID) override;
  void SetFlipX(bool flipped) override;
  virtual void EventSpineAnimation(const std::string& eventName);

  // Plays another row of the table on this effect's skeleton: as the row says, or once and kept.
  void play(EffectId uid);
  void playAndKeep(EffectId uid);

  void SetAnimationEndCallBack(std::function<void()> callback) { onEnd_ = std::move(callback); }
  void SetCancelAnimationEndCallBack() { onEnd_ = nullptr; }
  void SetEventCallBack(std::string eventName, std::function<void()> callback);
  void SetSpineTimeScale(float scale);
  void SetSpineScale(float scale);

 private:
  void start(std::string_view animation, bool loop, bool keep, float scale);

  std::shared_ptr<engine::Skeleton> skeleton_;
  bool loop_ = false;
  bool keep_ = false;
  std::function<void()> onEnd_;
  std::string eventName_;
  std::function<void()> onEvent_;
};

inline constexpr int EffectZ = 10;

// Plays a row of the table under `parent`. None when there is no such row or no parent.
CNSpineEffect::Ptr playEffect(EffectId uid, engine::Node* parent, int z = EffectZ,
                              engine::Point position = {});

}  // namespace pell
