/*
 * Shows one look at a time by rearranging a fixed set of child nodes, made on first use. setState
 * leads to initState, which resets the parts, asks recipeOf for the recipe and has apply switch on
 * what it names. The reset also clears what other setters wrote, such as the count and the type of
 * the time label, so call those after the look is set. hidden_ is kept apart from the look and
 * survives a change of it.
 */
#include "world/decorations/balloons/CDecoBalloon.h"

#include "core/data/DataUIMgr.h"
#include "core/util/Numbers.h"
#include "ui/balloon/UICount.h"
#include "ui/balloon/UIProgress.h"
#include "ui/balloon/UITimeLabel.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/balloons/BalloonRecipe.h"
#include "world/decorations/pictures/Motions.h"

namespace pell {

using namespace engine;

namespace {

constexpr int RaysZ = 7;
constexpr float BackgroundHop = 10;
constexpr float FrontHop = 5;

Point uiPoint(std::string_view name) { return DataUIMgr::getInstance().getPosition(name); }

}  // namespace

// parts() fills these by position and resetParts unpacks them the same way, so a change of order
// must be made in all three places.
struct CDecoBalloon::Parts {
  std::shared_ptr<CMoviePlay> background;
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<UIProgress> progress;
  std::shared_ptr<UITimeLabel> time;
  std::shared_ptr<CMoviePlay> front;
  std::shared_ptr<UICount> count;
  std::shared_ptr<CMoviePlay> rays;
};

CDecoBalloon::CDecoBalloon() { setVisible(false); }

CDecoBalloon::~CDecoBalloon() = default;

CDecoBalloon::Parts& CDecoBalloon::parts() {
  if (!parts_) {
    // All seven are made together, so code that holds a Parts can use each pointer without a test.
    // The numbers are depths.
    parts_ = std::make_unique<Parts>(
        Parts{add(CMoviePlay::create(), 0), add(create<Sprite>(), 2), add(create<UIProgress>(), 3),
              add(create<UITimeLabel>(), 4), add(CMoviePlay::create(), 5),
              add(create<UICount>(), 6), add(CMoviePlay::create(), RaysZ)});
    parts_->time->setType(UITimeLabel::Type::OneUnit);
    parts_->time->setStyle(balloonTimeStyle());
  }
  return *parts_;
}

void CDecoBalloon::setState(BalloonLook look) {
  if (look == look_) return;
  // initState, called directly, changes the look but leaves requested_ as it was.
  requested_ = look;
  initState(look);
}

void CDecoBalloon::initState(BalloonLook look) {
  if (look == look_) return;
  look_ = look;
  resetParts();
  const std::optional<BalloonRecipe> recipe = recipeOf(look);
  touchable_ = recipe && recipe->touchable;
  if (recipe) apply(*recipe);
  setVisible(recipe.has_value());
}

// The parts are reused from look to look and apply mostly switches things on, so what a recipe
// changes must be put back here, or when next set, as addIcon does with the scale. The spin, for
// one, can leave the icon at any angle, and raysZ moves the rays to another depth.
void CDecoBalloon::resetParts() {
  auto& [background, icon, progress, time, front, count, rays] = parts();
  background->Clear();
  background->setVisible(true);
  background->setScale(1);
  background->setOpacity(255);
  background->setPosition({});
  icon->stopActions();
  icon->setRotation(0);
  front->Clear();
  count->Clear();
  time->setType(UITimeLabel::Type::OneUnit);
  rays->stopActions();
  rays->setZ(RaysZ);
  for (Node* part : std::initializer_list<Node*>{icon.get(), progress.get(), time.get(),
                                                 front.get(), rays.get()}) {
    part->setVisible(false);
  }
}

void CDecoBalloon::apply(const BalloonRecipe& recipe) {
  using Motion = BalloonRecipe::Motion;
  Parts& all = parts();
  all.background->setVisible(!recipe.background.empty());
  if (!recipe.background.empty()) setBack(recipe.background);

  if (const auto& bar = recipe.bar; !bar.picture.empty()) {
    all.progress->setImage(bar.picture, bar.border);
    all.progress->setType(bar.ring ? UIProgress::Type::Clockwise : UIProgress::Type::LeftToRight);
    all.progress->setUIPosition(bar.at);
    all.progress->setVisible(true);
  }
  if (recipe.clock) {
    all.time->setUIPosition("alba_progress_time");
    all.time->setType(UITimeLabel::Type::HoursMinutesSeconds);
    all.time->setVisible(true);
  }
  if (!recipe.icon.picture.empty()) {
    addIcon(recipe.icon.picture);
    setIconPosition(recipe.icon.at);
  }
  if (!recipe.front.picture.empty()) {
    addFront(recipe.front.picture);
    setFrontPosition(recipe.front.at);
  }
  if (recipe.raysZ) {
    all.rays->setFile("friend_btn_event_box_effect.png");
    // RewardWait has rays but no front picture, so its rays turn at the origin.
    all.rays->setPosition(recipe.front.at.empty() ? Point{} : uiPoint(recipe.front.at));
    all.rays->setZ(*recipe.raysZ);
    all.rays->setVisible(true);
    all.rays->run(slowTurn());
  }

  switch (recipe.motion) {
    case Motion::Still:
      break;
    case Motion::Hop:
      setBGActionJump();
      break;
    case Motion::HopOutOfStep:
      // Delays run from 0 to 1.8 in steps of 0.2, a draw of 7 giving 1.4, so balloons shown
      // together needn't hop in unison.
      setBGActionJump(static_cast<float>(randomBelow(10)) * 0.2f);
      break;
    case Motion::FrontHop:
      // Has to follow setFrontPosition, since the hop starts from where the front picture is now.
      setFrontJump();
      break;
    case Motion::IconSpin:
      // Has to follow addIcon, which sets the scale back to 1.
      setIconScale(0.7f);
      all.icon->run(fastTurn());
      break;
  }
}

void CDecoBalloon::setHide(bool hide) {
  hidden_ = hide;
  if (look_ != BalloonLook::None) setVisible(!hide);
}

// A new look makes the balloon visible even while hidden_ is set, and this hides it again.
void CDecoBalloon::onComplete() {
  if (hidden_) setVisible(false);
}

bool CDecoBalloon::hit(Point point) const {
  return !hidden_ && visible() && touchable_ && getRect().contains(point);
}

// The touch area is the background's box alone, so icon and bar don't widen it. It is empty until
// the parts are made.
Rect CDecoBalloon::getRect() const {
  return parts_ ? toParent().bound(parts_->background->boxInParent()) : Rect{};
}

// The background goes back to 255 with the next look, and an icon when it is added, so a faded
// balloon needs this call again.
void CDecoBalloon::setOpacity(int opacity) {
  const Parts& all = parts();
  for (Node* part :
       std::initializer_list<Node*>{all.background.get(), all.icon.get(), all.progress.get(),
                                    all.time.get(), all.front.get(), all.count.get()}) {
    part->setOpacity(opacity);
  }
}

void CDecoBalloon::setBack(std::string_view name) { parts().background->setFile(name); }

void CDecoBalloon::setBGActionJump(float delay) {
  parts().background->run(act::sequence(act::wait(delay), hop({}, BackgroundHop)));
}

void CDecoBalloon::addIcon(std::string_view name) {
  Sprite& icon = *parts().icon;
  icon.setPicture(name);
  icon.setScale(1);
  icon.setOpacity(255);
  icon.setVisible(true);
}

void CDecoBalloon::setIconScale(float scale) { parts().icon->setScale(scale); }

void CDecoBalloon::setIconPosition(std::string_view uiName) { setIconPosition(uiPoint(uiName)); }

void CDecoBalloon::setIconPosition(Point position) { parts().icon->setPosition(position); }

void CDecoBalloon::addFront(std::string_view name) {
  parts().front->setFile(name);
  parts().front->setVisible(true);
}

void CDecoBalloon::setFrontScale(float scale) { parts().front->setScale(scale); }

void CDecoBalloon::setFrontPosition(std::string_view uiName) { setFrontPosition(uiPoint(uiName)); }

void CDecoBalloon::setFrontPosition(Point position) { parts().front->setPosition(position); }

void CDecoBalloon::setFrontJump() { parts().front->run(hop(parts().front->position(), FrontHop)); }

// Going from 50 of 100 to 5 of 10 without the zero, the maximum would stop at 50 and the bar would
// show 10 percent instead of 50.
void CDecoBalloon::setProgress(float now, float max) {
  // The maximum never drops below the current value, so that goes first.
  parts().progress->setNowValue(0);
  parts().progress->setMaxValue(max);
  setProgressNowvalue(now);
}

void CDecoBalloon::setProgressNowvalue(float now) { parts().progress->setNowValue(now); }

void CDecoBalloon::addProgress(float amount) { parts().progress->addValue(amount); }

// Being const, it can't make the parts; without them it answers 0, as do the maximum and the time.
float CDecoBalloon::getProgressPersent() const { return parts_ ? parts_->progress->percent() : 0; }

float CDecoBalloon::getProgressMaxValue() const {
  return parts_ ? parts_->progress->maxValue() : 0;
}

void CDecoBalloon::setTimeLabel(int seconds) { parts().time->setTime(seconds); }

int CDecoBalloon::getTime() const { return parts_ ? parts_->time->time() : 0; }

// The cast doesn't check the number, so it must be that of a UITimeLabel::Type. The next look puts
// the type back to OneUnit or, with a clock, to HoursMinutesSeconds.
void CDecoBalloon::setTimeLabelType(int type) { parts().time->setType(UITimeLabel::Type{type}); }

void CDecoBalloon::setCount(std::string_view uiName, bool prefix, int count) {
  parts().count->setPosition(uiPoint(uiName));
  setCount(prefix, count);
}

void CDecoBalloon::setCount(bool prefix, int count) { parts().count->SetCount(prefix, count, 0); }

}  // namespace pell
