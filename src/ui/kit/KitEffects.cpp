/*
 * Plays the kit's decorations by adding sprites and movies as children and running timed actions
 * on them. Longer effects chain their stages through act::call: a rocket rises, bursts and
 * restarts, while a meteor falls, explodes and waits for its smoke. Others repeat on a timer,
 * which has to be stopped before the nodes it uses are dropped. Meteors, stars and steam detach
 * their own nodes when done; the fireworks and the sales stall run until they are stopped.
 */
#include "ui/kit/KitEffects.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/util/Numbers.h"
#include "engine/scene/Action.h"
#include "ui/kit/CSprite.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

constexpr float SecondsBetweenSales = 10;
constexpr int FireworkColours = 4;
constexpr int MeteorZ = 330'001;
enum MeteorPartZ { SmokeZ = 0, BoomZ = 100, BallZ = 200 };

// One of `count` whole numbers, from `lowest` up.
float randomFrom(int lowest, int count) { return static_cast<float>(lowest + randomBelow(count)); }

float randomPlace(float start, float length) {
  return start == length ? start : randomFrom(0, saturate(length - start));
}

}  // namespace

void CEffectAlbaSales::Start(std::string_view picture) {
  // Clears the earlier pair and its timer, so that a second Start leaves only one sale running.
  Stop();
  item_ = add(CMoviePlay::create(picture));
  coin_ = add(CMoviePlay::create("icon_coin_30.png"));
  item_->setOpacity(0);
  coin_->setOpacity(0);
  every(SecondsBetweenSales, [this] { Sale(); });
}

void CEffectAlbaSales::Sale() {
  // RemoveItems empties both pointers together, so checking one covers a Sale called without
  // goods.
  if (!item_) return;
  constexpr Point Counter{0, 20};
  const Action appear = act::fadeTo(0.2f, 255);
  const Action vanish = act::fadeTo(0.2f, 0);
  const Action hop = act::jumpTo(0.4f, Counter, 25, 1);
  const Action rise = act::moveTo(0.4f, {0, 100}).eased(ease::sineOut);

  item_->setY(Counter.y);
  // The goods hop for 0.4 s and wait 1.8 s, so they begin to fade at 2.2 s, just when the coin's
  // wait ends and it appears. The coin has risen by 2.6 s and is gone by 2.8 s, well before the
  // next sale.
  item_->run(act::sequence(act::together(hop, appear), act::wait(1.8f), vanish));
  coin_->setY(Counter.y);
  coin_->run(act::sequence(act::wait(2.2f), act::together(appear, rise), vanish));
}

void CEffectAlbaSales::Stop() {
  RemoveItems();
  stopTimers();
}

void CEffectAlbaSales::RemoveItems() {
  detachChildren();
  item_ = coin_ = nullptr;
}

CEffectCircleLight::CEffectCircleLight() {
  // At 90 and 45 degrees a second the faster wheel gains a full turn on the slower one every 8 s,
  // so the pattern repeats at that pace.
  for (const float secondsPerTurn : {4.f, 8.f}) {
    const NodePtr wheel = add(engine::create());
    for (const float degrees : {0.f, 75.f, 146.f, 225.f, 270.f}) {
      const auto beam = wheel->add(engine::create<Sprite>("effect_searchlight.png"));
      // Anchored close to one end, each beam swings round the hub instead of spinning about its
      // middle.
      beam->setAnchor({0.06f, 0.5f});
      beam->setScale(2);
      beam->setRotation(degrees);
    }
    wheel->run(act::rotateBy(secondsPerTurn, 360).forever());
  }
  setScale(0.8f);
  setOpacity(0);
  run(act::together(act::scaleTo(3, 1), act::fadeTo(3, 255)).eased(ease::sineIn));
}

void CEffectCircleLight::setOpacity(int opacity) { setSpriteChildrenOpacity(*this, opacity); }

std::shared_ptr<CEffectCircleLight> CEffectCircleLight::create(std::string_view layoutName) {
  auto light = engine::create<CEffectCircleLight>();
  light->setPosition(DataUIMgr::getInstance().getPosition(layoutName));
  return light;
}

// The effect scale follows the larger of the two ratios to the design screen: an area of half its
// width and its full height gives 1. The first rocket starts at once.
FrireWork::FrireWork(const FireworkPlan& plan)
    : plan_(plan),
      effectScale_(
          std::max(plan.area.width / DesignSize.width, plan.area.height / DesignSize.height)) {
  restart();
}

void FrireWork::restart() {
  const int kind = underlying(plan_.kind);
  // A kind outside 1 to 4 falls back to a random colour, drawn again on each restart.
  colour_ = kind >= 1 && kind <= FireworkColours ? kind : 1 + randomBelow(FireworkColours);
  point_ = {randomPlace(plan_.area.x, plan_.area.width),
            randomPlace(plan_.area.y, plan_.area.height)};
  plan_.tail ? rise() : burst();
}

void FrireWork::rise() {
  const NodePtr tail = addPiece(1, point_ - Point{0, 100}, effectScale_);
  // Waits 0 to 1.9 s in steps of a tenth, so rockets started together do not rise in step.
  tail->run(act::sequence(act::wait(randomFrom(0, 20) / 10), act::show(true),
                          act::moveTo(plan_.riseSeconds, point_).eased(ease::sineOut),
                          act::call([this] { burst(); })));
}

// Also the first stage of a rocket without a tail. The bloom takes 0.30 to 0.79 s and grows to
// between 1.2 and 1.79 times the effect scale, fading over its second half; its last step calls
// restart, which closes the loop.
void FrireWork::burst() {
  const float seconds = randomFrom(30, 50) / 100;
  const float fullScale = effectScale_ * randomFrom(120, 60) / 100;
  // A rocket with a tail has already waited in rise; without one it pauses 1 to 1.49 s here.
  const float delay = plan_.tail ? 0 : 1 + randomFrom(0, 50) / 100;
  const Action bloom =
      act::together(act::scaleTo(seconds, fullScale).eased(ease::sineOut),
                    act::sequence(act::wait(seconds / 2), act::fadeTo(seconds / 2, 0)));
  addPiece(2, point_, 0)
      ->run(act::sequence(act::wait(delay), act::show(true), bloom,
                          act::call([this] { restart(); })));
}

// In place of the stage before it, and hidden until its turn.
NodePtr FrireWork::addPiece(int stage, Point position, float scale) {
  // Keeps a rocket to one child at a time, so no spent tail or bloom piles up as it loops.
  detachChildren();
  const auto piece = add(create<Sprite>(fmt::format("levelup_eff_{}_{}.png", colour_, stage)));
  piece->setPosition(position);
  piece->setScale(scale);
  piece->setVisible(false);
  return piece;
}

CEffectFirework::Ptr CEffectFirework::create(const Rect& area, eFIREWORK kind, int count) {
  return create(area, kind, false, 0, count);
}

CEffectFirework::Ptr CEffectFirework::create(const Rect& area, eFIREWORK kind, bool tail,
                                             float riseSeconds, int count) {
  return engine::create<CEffectFirework>(FireworkPlan{area, kind, tail, riseSeconds}, count);
}

void CEffectFirework::FireworkStart() {
  // Each call adds count_ more rockets to those already flying; FireworkStop removes them all.
  for (int i = 0; i < count_; ++i) add(engine::create<FrireWork>(plan_));
}

CEffectMeteo::CEffectMeteo(Point target) : ball_(add(CMoviePlay::create("meteo_ball"), BallZ)) {
  ball_->setRotation(45);
  // Comes in from 500 to the right and 500 above the target.
  ball_->setPosition(target + Point{500, 500});
  ball_->run(act::sequence(act::moveTo(0.4f, target).eased(ease::out(0.7f)),
                           act::call([this, target] { drop(target); })));
  every(0.01f, [this] { puff(); });
}

void CEffectMeteo::puff() {
  constexpr float Seconds = 0.3f;
  // Between 0.80 and 1.29; it scales both the puff's size and its drift, so bigger puffs move
  // further.
  const float girth = randomFrom(80, 50) / 100;
  const auto smoke = add(create<Sprite>("mcloud_ac.png"), SmokeZ);
  smoke->setScale(girth);
  smoke->setOpacity(155 + randomBelow(100));
  smoke->setPosition(ball_->position() - Point{randomFrom(-5, 10), randomFrom(-5, 10)});
  // Counts the smoke still fading. Each puff gives its count back when its action ends, and the
  // last one after the ball's fall lets the meteor leave.
  ++puffs_;

  const Action thin = act::together(act::moveBy(Seconds, Point{-10, -10} * girth),
                                    act::fadeTo(Seconds, 0), act::scaleTo(Seconds, 0.7f * girth));
  smoke->run(act::sequence(thin.eased(ease::sineIn), act::call([this] {
                             --puffs_;
                             leaveWhenClear();
                           })));
}

void CEffectMeteo::drop(Point target) {
  // The timer goes first, because puff reads ball_, which is null from the next line on.
  stopTimers();
  std::exchange(ball_, nullptr)->detach();
  const auto boom = add(CMoviePlay::create(target.x, target.y, "meteo_boom"), BoomZ);
  // Captured by reference: a shared pointer held in the movie's own callback would keep the movie
  // alive.
  boom->setCallEndTarget([&boom = *boom] { boom.detach(); });
  // Needed in case no puff is left to make this check later.
  leaveWhenClear();
}

void CEffectMeteo::leaveWhenClear() {
  if (!ball_ && puffs_ == 0) detach();
}

CEffectGroundMeteo::CEffectGroundMeteo() {
  // A meteor lasts about 0.7 s, 0.4 of fall and 0.3 of smoke, so some seven are in the air at
  // once. Targets run from -500 to 499 across and -300 to 99 up.
  every(0.1f, [this] {
    add(create<CEffectMeteo>(Point{randomFrom(-500, 1000), randomFrom(-300, 400)}), MeteorZ);
  });
}

std::shared_ptr<CEffectStar> CEffectStar::create(Point destination) {
  auto effect = engine::create<CEffectStar>();
  effect->add(CMoviePlay::create("effect_quest"))
      ->run(act::sequence(act::moveTo(10, destination), act::detach()));
  return effect;
}

CSteamElement::CSteamElement() : Sprite("effect_steam.png") {
  setOpacity(0);
  const Action billow = act::together(act::scaleTo(2, 1.5f), act::moveTo(2, {0, 70}));
  // The three fades add up to the billow's 2 s, so the puff is clear just as it stops growing and
  // is detached.
  const Action fade =
      act::sequence(act::fadeTo(0.5f, 180), act::fadeTo(1, 76), act::fadeTo(0.5f, 0));
  run(act::sequence(act::together(billow.eased(ease::sineOut), fade), act::detach()));
}

void CEffectSteam::Start() {
  // Keeps a repeated Start from running a second timer, whose id would overwrite the first and
  // leave Stop unable to reach it.
  if (isRunning(timer_)) return;
  timer_ = every(0.5f, [this] {
    add(create<CSteamElement>())->setPosition({randomFrom(-15, 30), randomFrom(-15, 30)});
  });
}

std::shared_ptr<CSpriteOutLine> CSpriteOutLine::create() {
  auto sprite = engine::create<CSpriteOutLine>();
  sprite->setPicture("100020_deco_table_f.png");
  sprite->init1();
  return sprite;
}

}  // namespace pell
