// The two effect layers over the store, and the short effects that live on them.
#pragma once

#include "core/Singleton.h"
#include "ui/effect/layers/CEffect.h"

namespace pell {

enum class EffectLayer {
  Ground,  // follows the camera
  Screen,
};

class CEffectMgr : public Singleton<CEffectMgr> {
 public:
  using EffectPtr = std::shared_ptr<CEffect>;
  enum class Kind {
    Plain,
    SpriteSlide,
    Success,
    TextSlide,
    TextAtlasSlide,
    Warning,
    ItemBuy,
    Recommend,
    SpriteDown
  };

  ~CEffectMgr() { clear(); }

  bool initialize();
  // None before `initialize`.
  engine::NodePtr layer(EffectLayer which) const;
  void Update(float seconds);
  void clear();

  EffectPtr alloc(Kind kind, std::string_view movie, float x, float y, EffectLayer which);
  void removeEffect(EffectPtr effect) { leaving_.push_back(std::move(effect)); }

  EffectPtr spriteEffect(std::string_view movie, float x, float y, EffectLayer which);
  EffectPtr spriteSlideEffect(std::string_view movie, float x, float y, EffectLayer which);
  EffectPtr textEffect(float x, float y, const std::string& key);
  EffectPtr numberEffect(float x, float y, int value, CEffectTextAtlasSlide::Kind kind);
  EffectPtr recommendEffect(float x, float y);
  EffectPtr warningSlideEffect(float x, float y, const std::string& topKey,
                               const std::string& bottomKey);
  EffectPtr itemBuyEffect(float x, float y, unsigned itemUID, int iconIndex, int value, int bonus,
                          bool peak);

  // The picture of a licensed item. The licences live with the world, so the loader hands this in.
  std::function<std::string(unsigned itemUID, int iconIndex)> shopIconOf;

 private:
  engine::NodePtr groundLayer_;
  engine::NodePtr screenLayer_;
  std::vector<EffectPtr> live_;
  std::vector<EffectPtr> leaving_;
};

}  // namespace pell
