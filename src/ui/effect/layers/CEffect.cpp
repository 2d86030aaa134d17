/*
 * Gives each short effect its motion and its end. An effect ends by age, by its movie finishing,
 * or by the last step of an action, and all of these go through Remove, which only queues it with
 * the manager; the manager later detaches it. The setters that add text, digits or icons are meant
 * to follow Init, which starts the motion or makes the parts they fill.
 */
#include "ui/effect/layers/CEffect.h"

#include <array>
#include <utility>

#include "core/data/DataUIMgr.h"
#include "core/text/CStringUtil.h"
#include "engine/scene/Action.h"
#include "ui/effect/layers/CEffectMgr.h"

namespace pell {
using namespace engine;

namespace {

constexpr float Lifetime = 2;

Action rise(float seconds, float height) { return act::moveBy(seconds, {0, height}); }

Action fadeAfter(float seconds) { return act::sequence(act::wait(seconds), act::fadeTo(0.3f, 0)); }

}  // namespace

void CEffect::Update(float seconds) {
  age_ += seconds;
  if (age_ > Lifetime) Remove();
}

void CEffect::Remove() {
  // The movie's end and the age limit can both arrive here; the exchange lets only the first
  // through, so the effect is queued once.
  if (std::exchange(alive_, false)) CEffectMgr::getInstance().removeEffect(shared<CEffect>());
}

void CEffect::setSprite(std::string_view movie) {
  movie_->setFile(movie);
  movie_->setCallEndTarget([this] { Remove(); });
}

void CEffectSpriteSlide::Init() { run(rise(0.5f, 30).eased(ease::sineInOut)); }

void CEffectTextSlide::Init() { run(rise(0.5f, 30)); }

void CEffectTextSlide::setText(const std::string& key) {
  CStringUtil& texts = CStringUtil::getInstance();
  add(texts.CreateString(texts.getString(key)));
}

void CEffectTextAtlasSlide::setText(int value, Kind kind) {
  constexpr std::array Families{DigitFamily::Coin, DigitFamily::Energy, DigitFamily::Exp,
                                DigitFamily::Popular};
  const auto index = static_cast<std::size_t>(kind);
  // Without Init there are no digits yet, and a kind beyond the table has no digit family; either
  // way nothing is shown.
  if (!digits_ || index >= Families.size()) return;
  digits_->SetColorCount(value, Families[index]);
  digits_->setScale(0.75f);
  add(digits_)->run(fadeAfter(0.4f));
  run(rise(0.3f, 30));
}

void CEffectWarning::addLine(std::string_view rectangle, const std::string& key) {
  // An empty key leaves its line out, so a warning may carry one line alone.
  if (key.empty()) return;
  CStringUtil& texts = CStringUtil::getInstance();
  add(texts.CreateUI(rectangle, texts.getString(key)))->setAlignment(Align::Middle, Align::Middle);
}

void CEffectItemBuy::Init() { run(rise(0.3f, 20).eased(ease::sineOut)); }

void CEffectItemBuy::setItem(unsigned itemUID, int iconIndex, int value, int bonus, bool peak) {
  const auto& shopIconOf = CEffectMgr::getInstance().shopIconOf;
  const auto icon = add(CMoviePlay::create(shopIconOf ? shopIconOf(itemUID, iconIndex) : ""));
  const auto count = add(UICount::create(false, value, bonus));
  const Rect row = DataUIMgr::getInstance().getUI("effect_item_buy");
  const float iconWidth = icon->size().width;
  const float countWidth = count->rowWidth();
  // The rectangle's width serves as the gap between icon and count, and the row is centred on x =
  // 0. An icon 40 wide, a gap of 10 and a count 30 wide give a half of 40: the icon's middle is at
  // -20 and the count's at 25.
  const float halfWidth = (iconWidth + row.width + countWidth) / 2;
  icon->setPosition({iconWidth / 2 - halfWidth, row.y});
  count->setPosition({halfWidth - countWidth / 2, row.y});

  const Action fade = fadeAfter(0.5f);
  icon->run(fade);
  count->run(fade);
  if (peak) add(CMoviePlay::create("effect_item_peak_time", "peak_time.png"))->run(fade);
}

void CEffectRecommend::Update(float seconds) {
  constexpr float Wait = 10;
  constexpr float Height = 60;
  age_ += seconds;
  if (visible()) {
    if (age_ >= Lifetime) Remove();
  } else if (age_ >= Wait) {
    // The age starts again here, so the two seconds of lifetime count from the appearance and not
    // from the creation.
    age_ = 0;
    setVisible(true);
    run(rise(0.5f, Height).eased(ease::sineInOut));
    CEffectMgr::getInstance().spriteEffect("eff_shine", position().x, position().y + Height,
                                           EffectLayer::Ground);
  }
}

void CEffectSpriteDown::Init() {
  movie_->setOpacity(0);
  movie_->setY(20);
  // The ageing update is switched off for this effect, so the call at the end of this sequence,
  // after 1.6 seconds, is what removes it.
  movie_->run(
      act::sequence(act::together(act::jumpTo(0.4f, {0, 20}, 25, 1), act::fadeTo(0.2f, 255)),
                    act::wait(1), act::fadeTo(0.2f, 0), act::call([this] { Remove(); })));
}

}  // namespace pell
