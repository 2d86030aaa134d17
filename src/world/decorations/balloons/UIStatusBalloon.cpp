/*
 * Shows what a stand is making as a background, an item icon, a progress bar with a time label,
 * and a status mark in the corner. `setStatus` makes the balloon visible and picks the background,
 * the icon's place and the mark; `setItem` and `setIcon` change just the icon's picture, so they
 * work while the balloon is hidden. The countdown is kept as an end time on the game clock, which
 * `Update` turns back into seconds left.
 */
#include "world/decorations/balloons/UIStatusBalloon.h"

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/data/licence/DataItem.h"
#include "ui/balloon/UIProgress.h"
#include "ui/balloon/UITimeLabel.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/balloons/BalloonRecipe.h"
#include "world/decorations/pictures/Motions.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {

using namespace engine;

UIStatusBalloon::UIStatusBalloon()
    : background_(add(create<Sprite>("alba_balloon_bg.png"))),
      icon_(add(create<Sprite>())),
      progress_(add(create<UIProgress>())),
      time_(add(create<UITimeLabel>())),
      statusIcon_(add(CMoviePlay::create())) {
  progress_->setImage("alba_progress_bar_b.png", {});
  progress_->setType(UIProgress::Type::LeftToRight);
  progress_->setUIPosition("alba_progress");
  time_->setType(UITimeLabel::Type::HoursMinutesSeconds);
  time_->setStyle(balloonTimeStyle());
  time_->setUIPosition("alba_progress_time");
  reset();
}

void UIStatusBalloon::setStatus(Status status, std::string_view /*text*/) {
  DataUIMgr& ui = DataUIMgr::getInstance();
  const bool timed = status == Status::Making || status == Status::Done;
  setVisible(true);
  setProgressVisible(timed);
  // The bar starts out full for both timed statuses, so partial progress has to be set after
  // `setStatus`, not before.
  if (timed) progress_->setNowValue(progress_->maxValue());
  background_->setPicture(timed ? "alba_balloon_progress_bg.png" : "alba_balloon_bg.png");
  icon_->setPosition(
      ui.getPosition(status == Status::Help ? "status_balloon_help_icon" : "status_balloon_icon"));

  const Point corner = ui.getPosition("status_balloon_status_icon");
  // Clearing first is what leaves the corner empty for Making, which sets no file.
  statusIcon_->Clear();
  statusIcon_->setPosition(corner);
  switch (status) {
    case Status::Making:
      break;
    case Status::Done:
      statusIcon_->setFile("status_balloon_cook.png");
      statusIcon_->run(hop(corner, 5));
      break;
    case Status::Failed:
      statusIcon_->setFile("status_balloon_fail_cook.png");
      statusIcon_->run(shake(corner));
      break;
    case Status::Help:
      statusIcon_->setFile("status_balloon_friend_help.png");
      break;
    case Status::OpenStock:
      statusIcon_->setFile("status_balloon_open_stock.png");
      break;
  }
}

// An unknown item, or one without an icon at this index, leaves the previous icon in place.
void UIStatusBalloon::setItem(unsigned itemUid, int index) {
  const DataItem* item = CLicenseMgr::getInstance().getItem(itemUid);
  if (const std::string* icon = item ? item->GetIcon(index) : nullptr) setIcon(*icon);
}

void UIStatusBalloon::setIcon(std::string_view name) { icon_->setPicture(name); }

void UIStatusBalloon::setProgress(float now, float max) {
  progress_->setMaxValue(max);
  progress_->setNowValue(now);
}

void UIStatusBalloon::addProgress(float amount) { progress_->addValue(amount); }

void UIStatusBalloon::setProgressVisible(bool visible) {
  progress_->setVisible(visible);
  time_->setVisible(visible);
}

void UIStatusBalloon::setTime(int seconds) {
  remaining_ = seconds;
  endTime_ = CGameShare::getInstance().clock + seconds;
  time_->setTime(seconds);
}

void UIStatusBalloon::Update(float /*seconds*/) {
  // With 90 seconds set at clock 1000 the end is 1090; at clock 1030 this sets 60 and the end
  // stays 1090. Counting stops once the remainder is zero or less.
  if (remaining_ > 0) setTime(static_cast<int>(endTime_ - CGameShare::getInstance().clock));
}

float UIStatusBalloon::height() const { return background_->size().height; }

bool UIStatusBalloon::hit(Point point) const {
  // The background's box is in the balloon's own space, hence the subtraction. A hidden balloon is
  // never hit.
  return visible() && background_->boxInParent().contains(point - position());
}

bool UIStatusBalloon::hit(const Node& carrier, Point point) const {
  return hit(point - carrier.position());
}

}  // namespace pell
