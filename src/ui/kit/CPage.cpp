/*
 * Turns touches into paging and scrolling. The first move of a touch picks one of the two for the
 * rest of it: sideways drags move the controller that carries all pages, up and down drags move
 * this page's own layer. On release the controller settles on a page, or the layer glides on or
 * springs back into range. The controller keeps one current page enabled, and enabling a page also
 * shows or hides the top menu as that page asks.
 */
#include "ui/kit/CPage.h"

#include <algorithm>
#include <cmath>

#include "core/CGameShare.h"
#include "engine/scene/Action.h"
#include "ui/kit/CButton.h"
#include "ui/kit/CSprite.h"
#include "ui/kit/Lettering.h"
#include "ui/kit/UITouch.h"
#include "ui/movie/EditTarget.h"

namespace pell {

using namespace engine;

namespace {

enum Z { ColorZ = 1, BackImageZ = 3 };

constexpr float Flick = 15;           // in a touch's last move
constexpr float TurningShare = 0.4f;  // of the screen's width, for a slow drag
constexpr float BottomMargin = 300;   // lets the last row clear the bottom bar
constexpr float GlideMoves = 20;      // a released page goes on for so many of its last move
constexpr float SpringSeconds = 0.1f;
constexpr float FadeSeconds = 0.2f;

Action glideTo(Point position) { return act::moveTo(0.4f, position).eased(ease::out(2)); }

float pageWidth() { return CGameShare::getInstance().windowSize.width; }

}  // namespace

CPageBasic::CPageBasic() : pageLayer_(add(create<CPageLayer>(), PageLayerZ)) {}

void CPageBasic::setEnable(bool enabled) {
  enabled_ = enabled;
  setTouchMode(enabled ? TouchMode::Share : TouchMode::Off);
  // Only the page being enabled speaks for the top bar; one being disabled leaves it alone.
  if (enabled) CTopMenu::getInstance().show(showsTopBar);
}

bool CPageBasic::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    startScroll(touch);
  } else if (touch.phase == TouchPhase::Moved) {
    moveScroll(touch);
  } else {
    endScroll(touch);
  }
  return true;
}

void CPageBasic::startScroll(const Touch& touch) {
  start_ = touch.position;
  // Cleared so that the last move of an earlier touch cannot count as a flick in this one.
  lastMove_ = {};
  scroll_ = Scroll::None;

  // Measured now, because rows come and go; and as if the page were at its top.
  const Point scrolled = pageLayer_->position();
  // The measuring uses scene positions, so a scrolled layer would change the result; its place is
  // restored right after.
  pageLayer_->setY(0);
  contentSize_ = {};
  getContentsViewSize(*pageLayer_, contentSize_);
  pageLayer_->setPosition(scrolled);
}

void CPageBasic::moveScroll(const Touch& touch) {
  lastMove_ = touch.position - touch.previous;
  const auto [dx, dy] = lastMove_;
  if (scroll_ == Scroll::None) {
    // A first move of (5, 3) turns pages and (3, 5) scrolls; a tie scrolls too, unless the page
    // allows paging only.
    scroll_ = pageOnly || std::abs(dy) < std::abs(dx) ? Scroll::Page : Scroll::Vertical;
  }
  if (scroll_ == Scroll::Page) return CPageController::getInstance().scrollPage(dx);

  const float y = pageLayer_->position().y;
  // Beyond either end the layer follows at half speed: at a limit of 620, a move of 10 from 620
  // leads to 625.
  const bool pastAnEnd = dy < 0 ? y <= 0 : y >= scrollLimit();
  pageLayer_->stopActions();
  pageLayer_->setY(y + (pastAnEnd ? dy / 2 : dy));
}

void CPageBasic::endScroll(const Touch& touch) {
  // A touch that never moved has no direction and settles nothing.
  if (scroll_ == Scroll::Page) settlePage(touch.position.x - start_.x);
  if (scroll_ == Scroll::Vertical) settleScroll();
  scroll_ = Scroll::None;
}

float CPageBasic::scrollLimit() const {
  // For a design height of 1280, contents of 1600 may scroll by 620, while contents of 700 give
  // -280 and so 0.
  return std::max(0.f, contentSize_.height - DesignSize.height + BottomMargin);
}

void CPageBasic::settlePage(float draggedAcross) const {
  CPageController& pages = CPageController::getInstance();
  const bool flicked = std::abs(lastMove_.x) >= Flick;
  // A flick outranks the distance: on a screen 720 wide, a slow drag must pass 288 to turn the
  // page, but a last move of -15 goes to the next page even if the drag as a whole went right.
  if (!flicked && std::abs(draggedAcross) <= TurningShare * pageWidth()) {
    pages.moveCurrentPage();
  } else if ((flicked ? lastMove_.x : draggedAcross) <= 0) {
    pages.moveNextPage();
  } else {
    pages.movePreviousPage();
  }
}

void CPageBasic::settleScroll() {
  const auto [x, y] = pageLayer_->position();
  const auto within = [this](float wanted) { return std::clamp(wanted, 0.f, scrollLimit()); };
  // Out of range, the layer springs to the nearer end. Within range it glides on: from 100 with a
  // last move of 8 it goes to 260, and it stops at the limit if the sum lies beyond.
  pageLayer_->run(within(y) != y ? act::moveTo(SpringSeconds, {x, within(y)})
                                 : glideTo({x, within(y + GlideMoves * lastMove_.y)}));
}

void CPageBasic::setDefaultColor() {
  add(CSprite::create("page_background.png"), ColorZ)->setScale(4);
}

void CPageBasic::setBackImage(std::string_view picture) {
  add(CSprite::create(picture), BackImageZ);
}

void CPageBasic::getContentsViewSize(const Node& node, Size& size) {
  const Point place =
      node.parent() ? node.parent()->pointToScene(node.position()) : node.position();
  size.width = std::max(size.width, place.x + node.size().width);
  // Height is counted down from the top of the design, so a node at -320 under a design of 1280
  // needs 1600. The size only grows through the recursion; the caller has to zero it.
  size.height = std::max(size.height, DesignSize.height - place.y);
  for (const NodePtr& child : node.children()) getContentsViewSize(*child, size);
}

void CPageBasic::addButton(const std::shared_ptr<CButton>& button, float x, float y) {
  button->setPosition({x, y});
  addButton(button);
}

void CPageBasic::addButtonEdit(const std::shared_ptr<CButton>& button) {
  EditTarget::getInstance().node = button;
  addButton(button);
}

void CPageBasic::addObjectEdit(NodePtr node) {
  EditTarget::getInstance().node = node;
  addObject(std::move(node));
}

CPageBasic* getPageFromParent(Node* node) {
  // The search begins with the node itself, so a page is its own answer.
  for (; node; node = node->parent()) {
    if (auto* page = dynamic_cast<CPageBasic*>(node)) return page;
  }
  return nullptr;
}

void CPageController::addPage(std::shared_ptr<CPageBasic> page) {
  // Pages stand side by side: at a width of 720 the third is at 1440, and the controller may then
  // move left as far as -1440.
  lowestX_ = -pageWidth() * static_cast<float>(pages_.size());
  page->setX(-lowestX_);
  pages_.push_back(add(std::move(page)));
}

void CPageController::scrollPage(float dx) {
  stopActions();
  setX(std::clamp(position().x + dx, lowestX_, 0.f));
}

void CPageController::movePage(int index, bool instant) {
  // This also turns away every index while there are no pages, before the current one is touched.
  if (index < 0 || index >= std::ssize(pages_)) return;
  stopActions();
  // Disabled before the new one is enabled, so moving to the page already current leaves it
  // enabled.
  pages_[current_]->setEnable(false);
  current_ = index;
  pages_[current_]->setEnable(true);

  const Point target{-pages_[current_]->position().x, position().y};
  if (instant) {
    setPosition(target);
  } else {
    run(glideTo(target));
  }
}

// A flick past either end settles on the current page, instead of leaving it half way.
void CPageController::moveBy(int pages) {
  const int wanted = current_ + pages;
  movePage(wanted >= 0 && wanted < std::ssize(pages_) ? wanted : current_, false);
}

CTopMenu::CTopMenu() {
  setPosition({0, 601});
  addCounter(-276, -268, -325, "coin_41.png");
  addCounter(-143, -133, -191, "ruby_41.png");
}

void CTopMenu::addCounter(float plateX, float numberX, float iconX, std::string_view icon) {
  add(CSprite::create(plateX, 0, "wallet_number_back.png"));
  Lettering{.size = 18}.write(*this, "0", {numberX, -4}, {80, 25});
  add(CSprite::create(iconX, 1, icon));
}

void CTopMenu::show(bool shown) {
  // Asking for the present state again must not restart the fade.
  if (shown == shown_) return;
  shown_ = shown;
  stopActions();
  run(act::fadeTo(FadeSeconds, shown ? 255 : 0));
}

CBottomMenu::CBottomMenu() {
  setY(-579);
  add(CSprite::create("dumy_menu.png"));
  add(UITouchMenu::create());
}

}  // namespace pell
