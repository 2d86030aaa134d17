/*
 * Joins a figure made of parts with the things shown around it: a spinner, a badge balloon and a
 * talk box that is kept hidden. setData() dresses and turns the figure; each Update() then passes
 * the step on to it and takes the spinner down once it has loaded. The counter is held weakly, so
 * the clerk does not keep it alive and has to ask each time whether it is still there.
 */
#include "characters/clerks/CCharClerk.h"

#include <utility>

#include "characters/CCharMgr.h"
#include "characters/balloons/TalkBoxes.h"
#include "characters/clerks/CCharClerkMovie.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/kinds/CDecoCheckOut.h"

namespace pell {

using namespace engine;

CCharClerk::CCharClerk()
    : figure_(add(create<CCharClerkMovie>(), CharLayer::Figure)),
      talkBox_(add(create<EmployeeTalkBoxUI>(), CharLayer::Balloon)) {}

void CCharClerk::setData(const DataChar* data) {
  if (!data) return;
  keepData(data);
  auto worn = CCharMgr::getInstance().getClerkParts(data->uid);
  // Both slots or neither: with only one of them stored, the figure keeps the parts it has.
  if (worn.contains(PartsSlot::Head) && worn.contains(PartsSlot::Body)) {
    setParts(worn[PartsSlot::Head]);
    setParts(worn[PartsSlot::Body]);
  }
  setDirection(Direction::FrontLeft);
}

void CCharClerk::Update(float step) {
  CChar::Update(step);
  figure_->Update(step);
  if (loaded()) showCircle(false);
}

void CCharClerk::onRemove() {
  if (BuyClerk* hired = CCharMgr::getInstance().getBuyClerk(getUID())) hired->setBadge(0);
}

void CCharClerk::setDirection(Direction direction) {
  CChar::setDirection(direction);
  figure_->setDirection(direction);
}

bool CCharClerk::hit(Point point) {
  // Only the badge balloon can be hit. It lies in the clerk's own space, so for a clerk at (300,
  // 200) a tap at (310, 280) is tested as (10, 80).
  return badgeBalloon_ && badgeBalloon_->boxInParent().contains(point - position());
}

float CCharClerk::getEmotionPointY() const { return figure_->getHeadRect().top() - 1; }

bool CCharClerk::loaded() const { return figure_->loaded(); }

void CCharClerk::setParts(unsigned pid) { figure_->setParts(pid); }

unsigned CCharClerk::getParts(int slot) const { return figure_->getPartsPID(slot); }

void CCharClerk::attachDeco(CDeco* deco) {
  deco_ = deco ? deco->shared<CDeco>() : nullptr;
  if (deco) setVisible(true);
}

bool CCharClerk::isStateCheckout() const {
  const auto* counter = dynamic_cast<const CDecoCheckOut*>(getAttachDeco());
  return counter && counter->getLinerCount() > 0;
}

void CCharClerk::SetTalkBox(bool, EmployeeData*) { talkBox_->SetEnableUI(false); }

void CCharClerk::Building(double seconds) {
  // Without employment data there is nothing to wait for. With a time of 60, 59 seconds leave the
  // clerk unbuilt and 60 finish it.
  built_ = !getData() || !getData()->employ || seconds >= getData()->employ->time;
}

void CCharClerk::showCircle(bool show) {
  if (show && !circle_) {
    circle_ = add(create());
    // The squash is on an outer node and the spinner turns inside it; if the spinner itself were
    // squashed, the ellipse would turn as well.
    circle_->setScale({0.7f, 0.35f});  // flat on the floor
    circle_->add(createSpinner("loading_circle_deco.png"));
  }
  if (!show && circle_) std::exchange(circle_, nullptr)->detach();
}

void CCharClerk::showBadgeBalloon(std::string_view picture) {
  // A balloon that is already up keeps its picture; to change it, call removeBadgeBalloon() first.
  if (badgeBalloon_) return;
  badgeBalloon_ =
      add(CMoviePlay::create("ui_character_balloon_badge_touch_balloon", "char_touch_balloon.png"),
          CharLayer::Balloon);
  badgeBalloon_->add(CMoviePlay::create("ui_character_balloon_badge", picture));
}

void CCharClerk::removeBadgeBalloon() {
  if (badgeBalloon_) std::exchange(badgeBalloon_, nullptr)->detach();
}

}  // namespace pell
