/*
 * Wraps one skeleton in a scene node that ends itself. Creation goes through Init, which loads the
 * skeleton and hooks its completion and events; the play methods all pass through start, which
 * records whether the animation loops or is kept. Those two flags then decide in EndEffect whether
 * a completion is ignored, only reported, or also followed by removal through the manager. When
 * the skeleton data is missing the node still exists and its setters do nothing.
 */
#include "ui/effect/CNSpineEffect.h"

#include "core/data/NSpineCache.h"
#include "ui/effect/SpineEffectMgr.h"

namespace pell {
using namespace engine;

CNSpineEffect::Ptr CNSpineEffect::CreateEffect(EffectId uid, Point position,
                                               const std::string& resourceName, int z) {
  auto effect = create<CNSpineEffect>();
  effect->Init(uid, position, resourceName, z);
  return effect;
}

void CNSpineEffect::Init(EffectId uid, Point position, const std::string& resourceName, int z) {
  uid_ = uid;
  // Init may run again on the same effect, so the former skeleton leaves first; otherwise both
  // would be drawn.
  if (skeleton_) skeleton_->detach();
  NSpineCache& cache = NSpineCache::getInstance();
  cache.addSpine(resourceName, resourceName + ".json", resourceName + ".atlas");
  const auto data = cache.getData(resourceName);
  skeleton_ = data ? add(create<Skeleton>(data), z) : nullptr;
  if (!skeleton_) return;
  skeleton_->setPosition(position);
  skeleton_->onComplete([this] { EndEffect(); });
  skeleton_->onEvent([this](const std::string& name) { EventSpineAnimation(name); });
}

void CNSpineEffect::EndEffect() {
  constexpr float Linger = 0.1f;
  if (loop_ && !keep_) return;
  // Read before the callback, which may start another animation and change the flag. The decision
  // belongs to the animation that has just ended.
  const bool leaves = !keep_;
  if (const auto callback = onEnd_) callback();  // a copy: it may cancel itself
  if (leaves) after(Linger, [this] { SpineEffectMgr::getInstance().RemoveEffect(*this); });
}

void CNSpineEffect::start(std::string_view animation, bool loop, bool keep, float scale) {
  loop_ = loop;
  keep_ = keep;
  if (skeleton_) {
    skeleton_->setScale(scale);
    skeleton_->play(animation, loop);
  } else if (!loop) {
    after(0, [this] { EndEffect(); });  // whoever waits for the end must not wait for ever
  }
}

void CNSpineEffect::PlayEffectAni(std::string_view animation, bool loop, float scale, unsigned) {
  start(animation, loop, false, scale);
}

void CNSpineEffect::PlayEffectAniAndDontDestroy(std::string_view animation, float scale, unsigned) {
  start(animation, false, true, scale);
}

void CNSpineEffect::PlayEffectStartAniAndLoopAni(std::string_view first, std::string_view loop,
                                                 float scale, unsigned) {
  // Kept and not looping, so the end of the first animation reaches the callback but does not
  // remove the node while the queued loop runs.
  start(first, false, true, scale);
  if (skeleton_) skeleton_->queue(loop, true);
}

void CNSpineEffect::play(EffectId uid) {
  // A number without a row leaves the present animation and flags as they are.
  if (const EffectInfo* info = SpineEffectMgr::getInstance().GetEffectInfo(uid)) {
    PlayEffectAni(info->aniName, info->loop, info->scale, info->soundUID);
  }
}

void CNSpineEffect::playAndKeep(EffectId uid) {
  if (const EffectInfo* info = SpineEffectMgr::getInstance().GetEffectInfo(uid)) {
    PlayEffectAniAndDontDestroy(info->aniName, info->scale, info->soundUID);
  }
}

void CNSpineEffect::SetFlipX(bool flipped) {
  if (skeleton_) skeleton_->setScale({flipped ? -1.f : 1.f, skeleton_->scale().y});
}

void CNSpineEffect::EventSpineAnimation(const std::string& eventName) {
  // Copied for the same reason as the end callback: it may replace itself while it runs.
  if (const auto callback = onEvent_; callback && eventName == eventName_) callback();
}

void CNSpineEffect::SetEventCallBack(std::string eventName, std::function<void()> callback) {
  eventName_ = std::move(eventName);
  onEvent_ = std::move(callback);
}

void CNSpineEffect::SetSpineTimeScale(float scale) {
  if (skeleton_) skeleton_->setTimeScale(scale);
}

void CNSpineEffect::SetSpineScale(float scale) {
  if (skeleton_) skeleton_->setScale(scale);
}

CNSpineEffect::Ptr playEffect(EffectId uid, Node* parent, int z, Point position) {
  const EffectInfo* info = SpineEffectMgr::getInstance().GetEffectInfo(uid);
  if (!info || !parent) return nullptr;
  // The given z orders the effect under its parent; the skeleton inside gets 0.
  auto effect = parent->add(CNSpineEffect::CreateEffect(uid, position, info->resourceName, 0), z);
  effect->play(uid);
  return effect;
}

}  // namespace pell
