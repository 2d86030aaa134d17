/*
 * Creates the short effects, updates them and lets them go. Every maker goes through alloc, which
 * hangs the effect on a layer and lists it as live; Update then ages the live ones. An effect that
 * wants to end is put on a second list and is dropped at the start of the next Update, so nothing
 * is erased from the live list while it is being walked. The layers must be initialized before
 * effects are made, or the effects are updated without a parent.
 */
#include "ui/effect/layers/CEffectMgr.h"

#include <utility>

namespace pell {
using namespace engine;

namespace {

CEffectMgr::EffectPtr createEffect(CEffectMgr::Kind kind) {
  using Kind = CEffectMgr::Kind;
  switch (kind) {
    case Kind::Plain:
      return create<CEffect>();
    case Kind::SpriteSlide:
      return create<CEffectSpriteSlide>();
    case Kind::Success:
      return create<CEffectSuccess>();
    case Kind::TextSlide:
      return create<CEffectTextSlide>();
    case Kind::TextAtlasSlide:
      return create<CEffectTextAtlasSlide>();
    case Kind::Warning:
      return create<CEffectWarning>();
    case Kind::ItemBuy:
      return create<CEffectItemBuy>();
    case Kind::Recommend:
      return create<CEffectRecommend>();
    case Kind::SpriteDown:
      return create<CEffectSpriteDown>();
  }
  // Reached only by a value outside the enum; alloc passes the null on.
  return nullptr;
}

}  // namespace

bool CEffectMgr::initialize() {
  groundLayer_ = create<Node>();
  screenLayer_ = create<Node>();
  return true;
}

NodePtr CEffectMgr::layer(EffectLayer which) const {
  if (which == EffectLayer::Ground) return groundLayer_;
  return which == EffectLayer::Screen ? screenLayer_ : nullptr;
}

void CEffectMgr::Update(float seconds) {
  // The queue is emptied before it is walked, so a removal asked for meanwhile waits for the next
  // update instead of changing the list under the loop.
  for (const EffectPtr& effect : std::exchange(leaving_, {})) {
    std::erase(live_, effect);
    effect->SelfDelete();
  }
  // Over a copy, because an effect may start another.
  for (const EffectPtr& effect : std::vector(live_)) effect->Update(seconds);
}

void CEffectMgr::clear() {
  // An effect waiting to leave is still in the live list, so it is detached here once and its
  // place in the queue is simply dropped.
  for (const EffectPtr& effect : std::exchange(live_, {})) effect->SelfDelete();
  leaving_.clear();
}

CEffectMgr::EffectPtr CEffectMgr::alloc(Kind kind, std::string_view movie, float x, float y,
                                        EffectLayer which) {
  const EffectPtr effect = createEffect(kind);
  if (!effect) return nullptr;
  if (const NodePtr parent = layer(which)) parent->add(effect);
  if (!movie.empty()) effect->setSprite(movie);
  effect->setPosition({x, y});
  // Init comes after the movie and the position, as it starts motions from where the effect stands
  // and may hide it. Whatever a kind's own setter needs, such as the digits, exists once alloc
  // returns.
  effect->Init();
  return live_.emplace_back(effect);
}

CEffectMgr::EffectPtr CEffectMgr::spriteEffect(std::string_view movie, float x, float y,
                                               EffectLayer which) {
  return alloc(Kind::Plain, movie, x, y, which);
}

CEffectMgr::EffectPtr CEffectMgr::spriteSlideEffect(std::string_view movie, float x, float y,
                                                    EffectLayer which) {
  return alloc(Kind::SpriteSlide, movie, x, y, which);
}

CEffectMgr::EffectPtr CEffectMgr::textEffect(float x, float y, const std::string& key) {
  const auto effect =
      alloc(Kind::TextSlide, {}, x, y, EffectLayer::Ground)->shared<CEffectTextSlide>();
  effect->setText(key);
  return effect;
}

CEffectMgr::EffectPtr CEffectMgr::numberEffect(float x, float y, int value,
                                               CEffectTextAtlasSlide::Kind kind) {
  const auto effect =
      alloc(Kind::TextAtlasSlide, {}, x, y, EffectLayer::Ground)->shared<CEffectTextAtlasSlide>();
  effect->setText(value, kind);
  return effect;
}

CEffectMgr::EffectPtr CEffectMgr::recommendEffect(float x, float y) {
  return alloc(Kind::Recommend, "effect_recommend_hot.png", x, y, EffectLayer::Ground);
}

CEffectMgr::EffectPtr CEffectMgr::warningSlideEffect(float x, float y, const std::string& topKey,
                                                     const std::string& bottomKey) {
  const auto effect = alloc(Kind::Warning, "effect_warning.png", x, y, EffectLayer::Ground)
                          ->shared<CEffectWarning>();
  effect->setTop(topKey);
  effect->setBottom(bottomKey);
  return effect;
}

CEffectMgr::EffectPtr CEffectMgr::itemBuyEffect(float x, float y, unsigned itemUID, int iconIndex,
                                                int value, int bonus, bool peak) {
  const auto effect = alloc(Kind::ItemBuy, {}, x, y, EffectLayer::Ground)->shared<CEffectItemBuy>();
  effect->setItem(itemUID, iconIndex, value, bonus, peak);
  return effect;
}

}  // namespace pell
