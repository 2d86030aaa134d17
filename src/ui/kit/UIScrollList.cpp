/*
 * Lays cells out in lines, scrolls them by touch with a glide and a spring back at the edges, and
 * reports taps and edge pulls. Cells are children of a content node, so scrolling only moves that
 * node; after every move each cell is checked against the view and set up when first needed. A
 * touch goes through beginTouch, drag and release, and update then carries on the motion until it
 * rests. Any change to the order of cells has to end in Reflash, which recomputes their places and
 * reach_, the furthest scroll.
 */
#include "ui/kit/UIScrollList.h"

#include <algorithm>
#include <cmath>

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/util/Numbers.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

constexpr float TapSlack = 10;
constexpr float VelocityBlend = 0.3f;
// Shares of the velocity, or of the way back to the edge, in a second.
constexpr float HeldFriction = 1;
constexpr float GlideFriction = 2;
constexpr float SpringRate = 10;
constexpr float AtRest = 0.01f;

// Never more than all of it, or a long frame would throw the list the other way.
float shareOf(float rate, float seconds) { return std::min(rate * seconds, 1.f); }

}  // namespace

// Each node is added to the one before it, so clip_, content_ and menu_ must be declared in that
// order. At least one column is kept because place divides by the number.
UIScrollList::UIScrollList(const Rect& view, const Rect& cell, bool horizontal, int columns)
    : cell_(cell),
      horizontal_(horizontal),
      columns_(std::max(columns, 1)),
      clip_(add(ClippingLayer::create(true))),
      content_(clip_->add(engine::create())),
      menu_(content_->add(UITouchMenu::create())) {
  clip_->setRect(view);
  setTouchMode(TouchMode::Swallow);
}

UIScrollList::Ptr UIScrollList::create(const Rect& view, const Rect& cell, bool horizontal,
                                       CellCallback target, int columns) {
  auto list = engine::create<UIScrollList>(view, cell, horizontal, columns);
  list->setTarget(std::move(target));
  return list;
}

UIScrollList::Ptr UIScrollList::create(std::string_view viewLayout, std::string_view cellLayout,
                                       bool horizontal, CellCallback target, int columns) {
  const DataUIMgr& rects = DataUIMgr::getInstance();
  return create(rects.getUI(viewLayout), rects.getUI(cellLayout), horizontal, std::move(target),
                columns);
}

void UIScrollList::setScrollFunc(std::function<void(UIScrollList&)> target, Edge state) {
  onScroll_ = std::move(target);
  watchedEdge_ = state;
}

void UIScrollList::additem(Cell cell) {
  if (!cell) return;
  adopt(cell);
  cells_.push_back(std::move(cell));
  // Earlier cells stay where they are, so only the new one is placed.
  place(count() - 1);
  reveal(count() - 1);
}

void UIScrollList::ItemPush(int index, Cell cell) {
  if (!cell) return;
  adopt(cell);
  // Out-of-range positions go to the nearest end: -3 inserts first, and 99 in a list of five
  // inserts last.
  cells_.insert(cells_.begin() + std::clamp(index, 0, count()), std::move(cell));
  Reflash();
}

// An empty list gives -1, which remove ignores. std::clamp would not do here, as its upper bound
// would lie below its lower one.
void UIScrollList::ItemPop(int index) { remove(std::min(std::max(index, 0), count() - 1)); }

UIScrollButton* UIScrollList::getMenuitem(int index) const {
  return index >= 0 && index < count() ? cells_[index].get() : nullptr;
}

int UIScrollList::getMenuindex(const UIScrollButton* cell) const {
  const auto found = std::ranges::find(cells_, cell, &Cell::get);
  return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

void UIScrollList::addScrollLoding(std::string_view layoutName, std::string_view picture,
                                   const std::optional<Action>& action) {
  // One loading cell at a time, and when the watched edge is Inside, only in an empty list.
  if (loadingCell_ || (watchedEdge_ == Edge::Inside && !cells_.empty())) return;
  loadingCell_ = engine::create<UIScrollButton>();
  loadingCell_->setSize(DataUIMgr::getInstance().getSize(layoutName));
  const auto mark = loadingCell_->add(CMoviePlay::create(picture));
  mark->setPosition(loadingCell_->size().middle());
  if (action) mark->run(*action);
  ItemPush(watchedEdge_ == Edge::BeyondStart ? 0 : count(), loadingCell_);
}

void UIScrollList::Reflash() {
  // place writes reach_ only for lines that pass the view, so a list that became short would
  // otherwise keep its old reach.
  reach_ = 0;
  for (int index = 0; index < count(); ++index) place(index);
  revealAll();
}

void UIScrollList::onClear() {
  for (const Cell& cell : cells_) cell->detach();
  cells_.clear();
  loadingCell_.reset();
  touchRect_.reset();
  reach_ = 0;
  dragging_ = touching_ = false;
  setScrollPosition({});
}

void UIScrollList::setScrollPosition(Point position) {
  content_->setPosition(position);
  revealAll();
  // Ends any glide or spring, so the list stays where it was put.
  stopUpdates();
}

void UIScrollList::setScrollPositionByIndex(int index) {
  const int cellsBefore = std::max(std::min(index, count() - 1), 0);
  setScrollPosition(offsetOf(std::min(cellsBefore * cellLength(), reach_)));
}

bool UIScrollList::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return beginTouch(touch.position);
  if (touch.phase == TouchPhase::Moved) {
    drag(touch);
    return true;
  }
  touching_ = false;
  // Movement within the slack still counts as a tap. A touch that finishes in any phase but Ended
  // presses nothing.
  if (!dragging_) {
    MenuTouch(true);
    if (touch.phase == TouchPhase::Ended) pressCellAt(touch.position);
  }
  return true;
}

void UIScrollList::update(float seconds) {
  if (touching_) {
    // A finger that holds still slowly loses the speed it had, so a late release glides less.
    velocity_ -= velocity_ * shareOf(HeldFriction, seconds);
    return;
  }
  // Inside the edges pull is 0 and only the glide is left. At 40 before the start, a frame of 0.02
  // s gives a share of 0.2: the list moves 8 back and its velocity drops by a fifth.
  const float share = shareOf(edge() == Edge::Inside ? GlideFriction : SpringRate, seconds);
  const float pull = (std::clamp(scrolled(), 0.f, reach_) - scrolled()) * share;
  velocity_ -= velocity_ * share;
  // velocity_ is a distance per update, not per second, so it is added as it is.
  move(pull + velocity_);
  // A frame of no length has no pull even beyond an edge, and must not be taken for rest.
  if (seconds > 0 && std::abs(pull) <= AtRest && std::abs(velocity_) <= AtRest) stopUpdates();
}

// Scrolling on by 50 shifts the content 50 to the left, or 50 up in a vertical list.
Point UIScrollList::offsetOf(float distance) const {
  return horizontal_ ? Point{-distance, 0} : Point{0, distance};
}

UIScrollList::Edge UIScrollList::edge() const {
  if (scrolled() > reach_) return Edge::BeyondEnd;
  return scrolled() < 0 ? Edge::BeyondStart : Edge::Inside;
}

void UIScrollList::adopt(const Cell& cell) {
  cell->setAnchor({0, 0});
  cell->setTarget(whileAlive([this](MenuItem& pressed) {
    // Calls a copy, so a callback that sets another target does not destroy the function it is
    // running in.
    const CellCallback callback = onCell_;
    if (callback && !dragging_) callback(static_cast<UIScrollButton&>(pressed));
  }));
  (cell->childWithTag(UIScrollButton::OwnControlsTag) ? *content_ : *menu_).add(cell);
}

void UIScrollList::remove(int index) {
  if (index < 0) return;
  // Holds the cell while it is taken out of the list and detached, as the list may have been its
  // last owner.
  const Cell cell = cells_[index];
  cells_.erase(cells_.begin() + index);
  if (cell == loadingCell_) loadingCell_.reset();
  cell->detachChildren();
  cell->detach();
  Reflash();
}

void UIScrollList::place(int index) {
  const int line = index / columns_;
  const int inLine = index % columns_;
  const Point corner{cell_.x + (horizontal_ ? line : inLine) * cell_.width,
                     cell_.y - (horizontal_ ? inLine : line) * cell_.height};
  cells_[index]->setPosition(corner);
  cells_[index]->RectRefresh();

  const Rect view = clip_->viewRect();
  // Lines that fit leave reach_ alone. In a horizontal list with a view from 0 to 300 and cells
  // 100 wide from 0, the fifth ends at 500 and sets it to 200.
  if ((line + 1) * cellLength() <= (horizontal_ ? view.width : view.height)) return;
  reach_ = std::max(0.f, horizontal_ ? corner.x + cell_.width - view.right() : view.y - corner.y);
}

void UIScrollList::move(float distance) {
  content_->setPosition(scrollPosition() + offsetOf(distance));
  revealAll();
}

void UIScrollList::reveal(int index) {
  const Rect view = clip_->viewRect();
  const float span = horizontal_ ? view.right() - cell_.x : cell_.top() - view.y;
  const auto lineAt = [this](float distance) {
    return saturate(std::floor(distance / cellLength()));
  };
  const int line = index / columns_;

  UIScrollButton& cell = *cells_[index];
  if (!cell.initialised() && line >= lineAt(scrolled()) && line <= lineAt(scrolled() + span)) {
    cell.Init();
    cell.RectRefresh();
  }
  // Cells live in the content's coordinates, so the view is shifted back by the scroll before the
  // comparison.
  cell.viewRect(Rect::of(view.origin() - scrollPosition(), view.size()));
  cell.setVisible(cell.inView());
}

void UIScrollList::revealAll() {
  for (int index = 0; index < count(); ++index) reveal(index);
}

bool UIScrollList::beginTouch(Point point) {
  // A second finger is refused while the first one holds the list.
  if (touching_) return false;
  const bool inside = touchRect_.value_or(toScene().bound(clip_->viewRect())).contains(point);
  MenuTouch(inside);
  startUpdates();
  // Even a touch outside halts a glide; the updates keep running so that a list beyond its edge
  // still springs back.
  velocity_ = 0;
  if (!inside) return false;
  touching_ = scrollArmed_ = true;
  dragging_ = false;
  return true;
}

void UIScrollList::drag(const Touch& touch) {
  MenuTouch(false);
  const float delta = along(touch.position - touch.previous) / CGameShare::getInstance().fitScale;
  move(delta);
  // Measured from where the touch began, so a slow drag counts too. Coming back does not undo it:
  // the flag holds until the next touch inside.
  if ((touch.position - touch.start).length() > TapSlack) dragging_ = true;
  // A faster move is taken over whole, a slower one by 0.3: from 10, a move of 20 gives 20, but a
  // move of 4 gives 8.2. One slow move before release thus does not kill the glide.
  velocity_ += (delta - velocity_) * (std::abs(delta) > std::abs(velocity_) ? 1 : VelocityBlend);

  if (const auto callback = onScroll_; callback && scrollArmed_ && edge() == watchedEdge_) {
    // Disarmed before the call, so one touch reports the edge at most once.
    scrollArmed_ = false;
    callback(*this);
  }
}

void UIScrollList::pressCellAt(Point point) {
  const auto under = std::ranges::find_if(cells_, [&](const Cell& cell) {
    return cell->parent() == menu_.get() && cell->visible() && cell->hit(point);
  });
  // The copied pointer keeps the cell alive if its callback removes it from the list.
  if (under != cells_.end()) Cell(*under)->activate();
}

}  // namespace pell
