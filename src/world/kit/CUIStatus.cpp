/*
 * Builds the small status windows and keeps them up to date while they are open. The create
 * functions place a window first and then fill it through InitStatus, handing out null if there is
 * nothing to show. From then on each frame calls Update, which refreshes the figures or closes the
 * window. Pictures and texts lie on content_, with menu_ as a second layer that must share its
 * position and scale.
 */
#include "world/kit/CUIStatus.h"

#include <fmt/core.h>

#include <utility>

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/data/licence/DataItem.h"
#include "core/text/CStringUtil.h"
#include "core/util/Numbers.h"
#include "ui/kit/CSprite.h"
#include "ui/kit/UITouch.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoods.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/kit/FittedIcon.h"

namespace pell {

using namespace engine;

namespace {

template <class Text>
std::shared_ptr<Text> centred(std::shared_ptr<Text> label) {
  label->setAlignment(Align::Middle, Align::Middle);
  return label;
}

}  // namespace

CUIStatus::CUIStatus() : content_(add(create())), menu_(add(UITouchMenu::create())) {
  menu_->setAnchor({0, 0});
  // The two layers just added are the children here, so both get the same scale.
  for (const NodePtr& part : children()) part->setScale(CGameShare::getInstance().fitScale);
  startUpdates();
}

void CUIStatus::InitWithBG(float x, float y, std::string_view picture) {
  // At -1 the background lies behind the rest of the content. It has to exist before
  // SetUIPosition, which reads its size.
  background_ = content_->add(CSprite::create(picture), -1);
  background_->setAnchor({0, 0});
  SetUIPosition(x, y);
}

void CUIStatus::Close() {
  CModePlay* play = CGameMgr::getInstance().playMode();
  // The play mode may be showing another window by now, and that one must stay.
  if (play && play->GetStatus() == this) play->RemoveStatus();
}

void CUIStatus::SetUIPosition(float x, float y) {
  const Size screen = CGameShare::getInstance().windowSize;
  const float zoom = CGroundMgr::getInstance().scale().x;
  // Turns a point measured from the top into the window's lower left corner. On a screen of 1000
  // by 800 with a background of 200 by 300 at zoom 1, the point (700, 100) gives x 700 - 200 = 500
  // and y 800 - 300 = 500, so the upper edge just touches the top. A y beyond the screen puts the
  // window at the bottom. Without a background the corner is the point itself.
  const Point corner{x > screen.width / 2 ? x - GetBGWidth() * zoom : x,
                     y > screen.height ? 0 : screen.height - std::max(y, GetBGHeight() * zoom)};
  content_->setPosition(corner);
  menu_->setPosition(corner);
}

void CUIStatus::addItem(const std::string& prefix, std::string name, std::string_view icon,
                        int grade) {
  // The name, icon and star each take their place from a layout entry that begins with the prefix,
  // so a new prefix needs all three entries.
  content_->add(
      centred(CStringUtil::getInstance().CreateUI(prefix + "_item_name", std::move(name))));
  content_->add(fittedIcon(icon, DataUIMgr::getInstance().getPosition(prefix + "_item"), 1.5f));
  content_->add(CSprite::create(prefix + "_item_star", fmt::format("star_{}.png", grade)));
}

void CUIStatus::addBar(const std::string& picture, std::string_view layoutName, float now,
                       float max) {
  // The picture's name stands for a pair of files, the filling and the same name with "_bg" behind
  // it.
  bar_ = content_->add(UIProgress::create(picture + ".png", picture + "_bg.png", now, max,
                                          UIProgress::Type::LeftToRight));
  bar_->setUIPosition(layoutName);
}

std::shared_ptr<CUIDecoStatus> CUIDecoStatus::create(float x, float y, unsigned decoSid) {
  auto window = engine::create<CUIDecoStatus>();
  window->InitWithSize(x, y, 170, 200);
  // On failure the half-built window is released here, as nothing else owns it yet.
  return window->InitStatus(decoSid) ? window : nullptr;
}

bool CUIDecoStatus::InitStatus(unsigned decoSid) {
  CDeco* stand = CDecoMgr::getInstance().getDecoBySID(decoSid);
  if (!stand || !stand->haveItem()) return false;
  // Held weakly, so that an open window does not keep a removed stand alive.
  stand_ = stand->shared<CDeco>();

  // Goods without data for their level open a window with the bar and count but no name, icon or
  // star.
  if (const CGoods* goods = stand->getGoods(); goods && goods->getLevelData()) {
    addItem("deco_status", goods->getName(), goods->geticon(), stand->getItemGrade());
  }
  addBar("popup_sales_guage", "deco_status_count", static_cast<float>(stand->getGoodsCount()),
         static_cast<float>(stand->getCapacity()));
  // Left empty until the first Update calls SetCount.
  count_ = content_->add(centred(CStringUtil::getInstance().CreateUI("deco_status_count", "")));
  return true;
}

void CUIDecoStatus::SetCount() {
  const auto stand = stand_.lock();
  if (!stand) return;
  count_->setText(fmt::format("{} / {}", stand->getGoodsCount(), stand->getCapacity()));
  bar_->setNowValue(static_cast<float>(stand->getGoodsCount()));
}

void CUIDecoStatus::Update(float /*seconds*/) {
  const auto stand = stand_.lock();
  // Closes once the stand is gone or has sold its last item.
  stand && stand->haveItem() ? SetCount() : Close();
}

std::shared_ptr<CUIMakingStatus> CUIMakingStatus::create(float x, float y, unsigned decoSid,
                                                         unsigned itemUid, float elapsed,
                                                         float total) {
  auto window = engine::create<CUIMakingStatus>();
  window->InitWithSize(x, y, 150, 187);
  return window->InitStatus(decoSid, itemUid, elapsed, total) ? window : nullptr;
}

bool CUIMakingStatus::InitStatus(unsigned decoSid, unsigned itemUid, float elapsed, float total) {
  const DataItem* item = CLicenseMgr::getInstance().getItem(itemUid);
  // Checked before anything is added or looked up.
  if (!item) return false;
  elapsed_ = elapsed;
  total_ = total;

  const CDeco* maker = CDecoMgr::getInstance().getDecoBySID(decoSid);
  // A maker that cannot be found counts as ungraded.
  const int grade = maker ? maker->getItemGrade() : 0;
  // Ungraded goods have no icon of their own.
  const std::string* icon = item->GetIcon(std::max(grade, 1));
  // The star keeps the true grade, so ungraded goods borrow the icon of grade 1 but show
  // star_0.png.
  addItem("making_status", item->name, icon ? *icon : "", grade);
  addBar("popup_license_btn_guage", "making_status_time", elapsed, total);
  timeLeft_ = content_->add(
      centred(UITimeLabel::create("making_status_time", UITimeLabel::Type::HoursMinutesSeconds)));
  content_->add(CSprite::create("making_status_clock", "icon_clock_28.png"));
  // Comes last because it writes to both the bar and the label; it spares the window a first frame
  // without a time.
  showTime();
  return true;
}

void CUIMakingStatus::Update(float seconds) {
  // The window counts the frames' seconds by itself and does not ask the maker again. With a total
  // of 60, 59.5 plus a frame of 0.6 closes it.
  elapsed_ += seconds;
  elapsed_ >= total_ ? Close() : showTime();
}

void CUIMakingStatus::showTime() {
  bar_->setNowValue(elapsed_);
  timeLeft_->setTime(saturate(total_ - elapsed_));
}

void CUIMakingStatus::SetQuickEvent(bool onSale) {
  // Takes off the earlier mark first, so repeated calls never stack two and a false just removes
  // it.
  if (eventMark_) std::exchange(eventMark_, nullptr)->detach();
  if (!onSale) return;
  eventMark_ =
      content_->add(CSprite::create("making_status_event_sale_bg", "mark_event_balloon_b.png"));
  // The arrow and the lettering are children of the mark and leave the screen with it.
  eventMark_->add(CSprite::create("making_status_event_sale_arrow", "event_arrow_up_20.png"))
      ->setRotation(180);
  eventMark_->add(CSprite::create("making_status_event_sale_string", "mark_sale_16.png"));
}

void CUIMakingStatus::OnCashConfirm(std::string_view answer) {
  // Any other answer leaves the window open.
  if (answer == "YES") Close();
}

}  // namespace pell
