/*
 * Draws the figures and keeps the guests walking. Init looks a figure up in the table, takes its
 * skeleton from the cache and sets it idling. SetCharacter then starts a guest's first stretch,
 * after which the two end handlers call each other in turn through turnAndWalk. A figure may have
 * no skeleton, so the animation calls do nothing without one.
 */
#include "screens/stores/StoreFigures.h"

#include "core/data/NSpineCache.h"
#include "engine/scene/Action.h"
#include "screens/stores/StoreCharacterMgr.h"

namespace pell {
using namespace engine;

namespace {
constexpr float WalkLength = 400;
constexpr float SecondsPerUnitOfOffset = 0.02f;
}  // namespace

void StoreCharBase::Init(unsigned uid) {
  const StoreCharInfo* info = StoreCharacterMgr::getInstance().GetStoreCharInfo(uid);
  if (!info) return;
  // A second Init replaces the skeleton; the old one would otherwise stay on as a child.
  if (skeleton_) skeleton_->detach();
  NSpineCache& cache = NSpineCache::getInstance();
  cache.addSpine(info->characterAni, info->characterAni, info->characterAtlas);
  const auto data = cache.getData(info->characterAni);
  skeleton_ = data ? add(create<Skeleton>(data), 1) : nullptr;
  if (skeleton_) skeleton_->onComplete([this] { EndAnimation(); });
  // Not SetState: the state is Idle from the start, so that would change nothing and leave the new
  // skeleton without an animation.
  enter(State::Idle);
}

void StoreCharBase::SetState(State state) {
  if (state != state_) enter(state);
}

void StoreCharBase::enter(State state) {
  state_ = state;
  PlaySpineAnimation(state == State::Moving ? "store_move" : "store_idle", true);
}

void StoreCharBase::PlaySpineAnimation(std::string_view name, bool loop) {
  if (skeleton_) skeleton_->play(name, loop);
}

void StoreCharBase::AddSpineAnimation(std::string_view name, bool loop, float delay) {
  if (skeleton_) skeleton_->queue(name, loop, delay);
}

void StoreCharBase::SetSpineTimeScale(float scale) {
  if (skeleton_) skeleton_->setTimeScale(scale);
}

std::shared_ptr<StoreCharGuest> StoreCharGuest::CreateCharacter(unsigned uid, int offset) {
  const auto guest = createFigure<StoreCharGuest>(uid);
  guest->SetCharacter(offset);
  return guest;
}

void StoreCharGuest::SetCharacter(int offset) {
  const auto extra = static_cast<float>(offset);
  // The first stretch ends at the left end whatever the offset: from 0, an offset of -80 starts
  // the guest at 120 and walks it 320 to the left, to -200.
  setX(position().x + WalkLength / 2 + extra);
  turnAndWalk(-WalkLength - extra, moveTime() + SecondsPerUnitOfOffset * extra,
              &StoreCharGuest::OnEnterMoveEnd);
}

void StoreCharGuest::OnEnterMoveEnd() {
  turnAndWalk(WalkLength, moveTime(), &StoreCharGuest::OnExitMoveEnd);
}

void StoreCharGuest::OnExitMoveEnd() {
  turnAndWalk(-WalkLength, moveTime(), &StoreCharGuest::OnEnterMoveEnd);
}

void StoreCharGuest::turnAndWalk(float distance, float seconds, void (StoreCharGuest::*onEnd)()) {
  // The mirroring is relative, so the facing is right only while walks to the left and to the
  // right alternate.
  setScale({-scale().x, scale().y});
  SetState(State::Moving);
  // The next stretch is started by the end of this one, so that two moves don't pull at the guest
  // at once.
  run(act::sequence(act::moveBy(seconds, {distance, 0}),
                    act::call([this, onEnd] { (this->*onEnd)(); })));
}

}  // namespace pell
