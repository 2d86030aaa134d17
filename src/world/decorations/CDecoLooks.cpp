// How a decoration is drawn, turned, animated and touched.
#include <utility>

#include "engine/graphics/Canvas.h"
#include "engine/text/Label.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/editing/CDecoOutLine.h"
#include "world/decorations/pictures/CDecoEffect.h"
#include "world/decorations/pictures/CDecoStructure.h"
#include "world/decorations/pictures/Motions.h"

namespace pell {

using namespace engine;

namespace {

// Balloons and sale figures rise this far above the pictures.
constexpr float Headroom = 100;
constexpr float QuestArrowLift = 60;
constexpr float BuildDropHeight = 30;

// Waits 0.2 seconds and falls for 0.1. buildAni uses it for both the body and the balloon, so the
// two land together.
Action dropTo(Point place) {
  return act::sequence(act::wait(0.2f), act::moveTo(0.1f, place).eased(ease::in(2)));
}

}  // namespace

void CDeco::setStructure(const DataDeco* data) {
  if (!data) return;
  structure_->build(*data);
  body_->setPosition({-data->center.x, data->center.y});
  balloon_->setPosition(data->balloonOffset);
  // Every picture of every animation, front and back, is made once here: a decoration asks for
  // all it will ever show as it is made, not at its first turn or its first sale.
  for (const DataDecoAnimation& animation : data->animations) {
    // Leaves the last animation in the list as the current action; setData picks "stand"
    // afterwards.
    setAction(animation.name);
    structure_->setFlip(false, true);
    structure_->setFlip(false, false);
  }
  // Back to the side it faces, which a direction its record refuses would otherwise never undo.
  structure_->setDirection(direction_);
}

// Reads the record unchecked, so call it only once one is set. A centre at x 30 puts the body at
// -30, or at +30 when mirrored.
Point CDeco::bodyPlace(bool mirrored) const {
  return {mirrored ? data_->center.x : -data_->center.x, data_->center.y};
}

// An offset of (20, 80) becomes (-20, 80) for the two mirrored directions. Without a record it is
// the decoration's own origin.
Point CDeco::balloonPlace() const {
  const Point offset = data_ ? data_->balloonOffset : Point{};
  return {isMirrored(direction_) ? -offset.x : offset.x, offset.y};
}

// The direction is stored first, so the outline and the tile line, which refresh from this
// decoration, find the new one. The view comes in separate arguments, so a caller can pair a
// direction with a different picture.
void CDeco::face(Direction direction, bool mirrorBody, bool front, bool mirrored) {
  direction_ = direction;
  body_->setPosition(bodyPlace(mirrorBody));
  structure_->setFlip(mirrored, front);
  effects_->setDirection(direction);
  outline_->refresh();
  if (tileLine_) tileLine_->refresh();
}

bool CDeco::setRotation(Direction direction) {
  if (!allows(direction)) return false;
  face(direction, isMirrored(direction), showsFront(direction), isMirrored(direction));
  // Has to follow face, because balloonPlace reads the direction stored there.
  balloon_->setPosition(balloonPlace());
  UpdateDrawPoint();
  return true;
}

void CDeco::setAction(std::string_view name) {
  const DataDeco* source = animationSource();
  // Asking for the current action again changes nothing, so its effects aren't made anew.
  if (!source || source->animations.empty() || name == action_) return;
  effects_->Clear();
  const DataDecoAnimation* animation = source->getAnimation(name);
  // A name the record lacks leaves the action and the pictures as they were, though the old
  // effects are already gone.
  if (!animation) return;
  action_ = name;
  if (!animation->seq.empty()) structure_->setSequence(animation->seq);
  for (const auto& effect : animation->effects) effects_->addEffect(effect.at, effect.file);
  // The effects just added still have to be turned to the side the decoration faces.
  effects_->setDirection(direction_);
}

void CDeco::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  // Passed on by hand because the constructor turns cascading off to spare the balloon.
  structure_->setOpacity(opacity);
}

void CDeco::setColor(Color color) { structure_->setColor(color); }

bool CDeco::loaded() const { return structure_->loaded(); }

// Pictures and circle take turns: one is hidden while the other shows. Update calls this with
// false once the pictures are loaded.
void CDeco::showCircle(bool show) {
  structure_->setVisible(!show);
  showLoadingCircle(*this, loadingCircle_, show);
}

void CDeco::ShowBalloon(BalloonLook look) {
  if (isGoodsType()) balloon_->setState(look);
}

void CDeco::hideBalloon(bool hide) { balloon_->setHide(hide); }

Rect CDeco::getDrawRect() const {
  const Rect drawn = structure_->getRenderRect();
  // The pictures sit under body_, so its position is added to bring their box into the
  // decoration's space.
  return Rect::of(drawn.origin() + body_->position(), drawn.size());
}

// The pictures, the balloon and the quest arrow all count as the decoration. This is more than a
// test: a hit also takes the quest arrow away.
bool CDeco::hit(Point point) {
  const Point local = point - position();
  if (!getDrawRect().contains(local) && !balloon_->hit(local) && !hitQuestArrow(local))
    return false;
  HideTimerQuestArrow();
  return true;
}

// Culled against what the canvas really shows, which holds on a screen of any shape.
void CDeco::render(Canvas& canvas, const DrawState& parentState) {
  Rect drawn = getDrawRect();
  drawn.height += Headroom;
  if (canvas.shows((parentState.transform * toParent()).bound(drawn))) {
    Node::render(canvas, parentState);
  }
}

void CDeco::showOutline(int value) {
  outline_->show(value);
  // Kinds on the wall line get the outline alone, with no line on the tiles.
  if (!isOnWallLine(getType())) showTileLine(value);
}

bool CDeco::isOutline(int value) const { return outline_->value() == value; }

// 1 and 2 show the line, making it on first use, and 0 removes it. Other values change nothing.
void CDeco::showTileLine(int value) {
  if (value == 1 || value == 2) {
    if (!tileLine_) tileLine_ = add(engine::create<CDecoTileLine>(this), -1);
    tileLine_->show(value);
  } else if (value == 0 && tileLine_) {
    // Emptying the member as it detaches keeps face from refreshing a line that is gone.
    std::exchange(tileLine_, nullptr)->detach();
  }
}

void CDeco::ShowTimerQuestArrow(std::string_view positionName, std::string_view file,
                                float seconds) {
  // Removes the arrow before it, so there is at most one at a time.
  HideTimerQuestArrow();
  const auto arrow = add(CMoviePlay::create(positionName, file));
  arrow->run(act::sequence(act::wait(seconds), act::detach()));
  const auto rays = arrow->add(CMoviePlay::create("friend_btn_event_box_effect.png"), -1);
  rays->setPosition(arrow->size().middle());
  rays->run(slowTurn());
  // Sits 60 above the balloon's place: a balloon at (20, 80) puts the arrow at (20, 140).
  if (allows(direction_)) arrow->setPosition(balloonPlace() + Point{0, QuestArrowLift});
  // Held weakly because the arrow detaches itself when its time is up; after that, hiding it or
  // testing for a hit finds nothing.
  questArrow_ = arrow;
}

void CDeco::HideTimerQuestArrow() {
  if (const auto arrow = std::exchange(questArrow_, {}).lock()) arrow->detach();
}

bool CDeco::hitQuestArrow(Point local) const {
  const auto arrow = questArrow_.lock();
  return arrow && arrow->boxInParent().contains(local);
}

void CDeco::buildAni() {
  if (!data_ || isStructural(getType())) return;
  // The landing place comes from the record and not from the present position, so a second call
  // during a drop still ends in the right spot.
  const Point body = bodyPlace(isMirrored(direction_));
  body_->setPosition(body + Point{0, BuildDropHeight});
  body_->run(act::sequence(dropTo(body), act::call([this] { buildEffect(); })));
  // The balloon isn't under body_, so it needs its own lift and drop. The dust waits for the body
  // to land.
  balloon_->setPosition(balloonPlace() + Point{0, BuildDropHeight});
  balloon_->run(dropTo(balloonPlace()));
}

// A puff of dust on each block of the footprint's two near edges.
void CDeco::buildEffect() {
  const Block size = footprintSize();
  const auto puff = [this](std::string_view movie, Block block) {
    const Point at = position() + blockToWorld(block);
    CEffectMgr::getInstance().spriteEffect(movie, at.x, at.y, EffectLayer::Ground);
  };
  // A footprint of 2 by 3 gets five puffs: two along y = 2 and three along x = 1. The corner block
  // (1, 2) lies on both edges and gets one of each kind.
  for (int x = 0; x < size.x; ++x) puff("effect_install_l", {x, size.y - 1});
  for (int y = 0; y < size.y; ++y) puff("effect_install_r", {size.x - 1, y});
}

void CDeco::showRecommendHot() {
  // Takes only the height from the balloon's place; sideways it stays on the decoration's own
  // position.
  CEffectMgr::getInstance().alloc(CEffectMgr::Kind::SpriteDown, "sales_recommend_hot", position().x,
                                  position().y + balloonPlace().y, EffectLayer::Ground);
}

// Writes the block's index on the decoration. Each call adds another label.
void CDeco::showPosition() { add(engine::create<Label>(std::to_string(getBlock()))); }

}  // namespace pell
