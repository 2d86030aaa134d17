// Short effects that rise, jump or fade over the store and then remove themselves.
#pragma once

#include "ui/balloon/UICount.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

class CEffect : public engine::Node {
 public:
  CEffect() : movie_(add(CMoviePlay::create())) {}

  virtual void Update(float seconds);
  virtual void Init() {}
  virtual void SelfDelete() { detach(); }

  // Queues the effect for removal, once.
  void Remove();
  // The effect ends with the movie, unless that repeats.
  void setSprite(std::string_view movie);

 protected:
  CMoviePlay::Ptr movie_;
  float age_ = 0;

 private:
  bool alive_ = true;
};

class CEffectSpriteSlide : public CEffect {
 public:
  void Init() override;
  virtual void EndEffect() {}
};

class CEffectSuccess : public CEffect {};

class CEffectTextSlide : public CEffect {
 public:
  void Init() override;
  void setText(const std::string& key);
};

class CEffectTextAtlasSlide : public CEffect {
 public:
  enum class Kind { Coin, Energy, Exp, Popular };

  void Init() override { digits_ = UICount::create(); }
  void setText(int value, Kind kind);

 private:
  UICount::Ptr digits_;
};

class CEffectWarning : public CEffectSpriteSlide {
 public:
  void setTop(const std::string& key) { addLine("effect_warning_top", key); }
  void setBottom(const std::string& key) { addLine("effect_warning_bottom", key); }

 private:
  void addLine(std::string_view rectangle, const std::string& key);
};

class CEffectItemBuy : public CEffect {
 public:
  void Init() override;
  void setItem(unsigned itemUID, int iconIndex, int value, int bonus, bool peak);
};

// Waits unseen for ten seconds, then pops up.
class CEffectRecommend : public CEffect {
 public:
  void Init() override { setVisible(false); }
  void Update(float seconds) override;
};

class CEffectSpriteDown : public CEffect {
 public:
  void Init() override;
  void Update(float /*seconds*/) override {}
};

}  // namespace pell
