// A grid of code-built buttons that a finger scrolls, with inertia and a spring at either end.
#pragma once

#include <optional>

#include "engine/scene/Action.h"
#include "ui/kit/CButton.h"
#include "ui/kit/CSprite.h"
#include "ui/kit/UITouch.h"

namespace pell {

class UIScrollButton : public CButton {
 public:
  // A cell with a child of this tag has controls of its own, and isn't pressed as a whole.
  static constexpr int OwnControlsTag = 99;

  // Called when the cell first comes near the view, so that a long list fills itself lazily.
  virtual void Init() { initialised_ = inView_ = true; }
  virtual void viewRect(const engine::Rect& view) { inView_ = rect_.overlaps(view); }
  virtual void RectRefresh() { rect_ = engine::Rect::of(position(), size()); }

  bool initialised() const { return initialised_; }
  bool inView() const { return inView_; }

 private:
  bool initialised_ = false;
  bool inView_ = true;
  engine::Rect rect_;
};

class UIScrollList : public engine::Layer {
 public:
  using Ptr = std::shared_ptr<UIScrollList>;
  using Cell = std::shared_ptr<UIScrollButton>;
  using CellCallback = std::function<void(UIScrollButton&)>;
  enum class Edge { Inside = 0, BeyondStart = 1, BeyondEnd = 2 };

  // `cell` is the box of the first cell. `columns` count across the direction of scrolling.
  UIScrollList(const engine::Rect& view, const engine::Rect& cell, bool horizontal, int columns);
  static Ptr create(const engine::Rect& view, const engine::Rect& cell, bool horizontal,
                    CellCallback target, int columns);
  static Ptr create(std::string_view viewLayout, std::string_view cellLayout, bool horizontal,
                    CellCallback target, int columns);

  void setTarget(CellCallback target) { onCell_ = std::move(target); }
  // Called at most once a touch, when the finger drags the list into that state.
  void setScrollFunc(std::function<void(UIScrollList&)> target, Edge state);
  void setTouchRect(const engine::Rect& rect) { touchRect_ = toScene().bound(rect); }
  void MenuTouch(bool enabled) { menu_->setEnabled(enabled); }

  void additem(Cell cell);
  void ItemPush(int index, Cell cell);
  void ItemPop(int index);
  void ItemPop(const Cell& cell) { remove(getMenuindex(cell.get())); }
  UIScrollButton* getMenuitem(int index) const;
  int getMenuindex(const UIScrollButton* cell) const;  // -1 for a stranger
  // A cell that says more is on its way, at the end that the scroll callback watches.
  void addScrollLoding(std::string_view layoutName, std::string_view picture,
                       const std::optional<engine::Action>& action = {});
  void removeScrollLoding() { ItemPop(loadingCell_); }
  void Reflash();
  void onClear();

  engine::Point scrollPosition() const { return content_->position(); }
  void setScrollPosition(engine::Point position);
  void setScrollPositionByIndex(int index);

  bool onTouch(const engine::Touch& touch) override;
  void onLeaveScene() override { touching_ = false; }  // its finger's end will never come
  void update(float seconds) override;

 private:
  int count() const { return static_cast<int>(cells_.size()); }
  float cellLength() const { return horizontal_ ? cell_.width : cell_.height; }
  // Both kinds of list reckon in one distance, which grows from 0 at the first cell to `reach_`.
  float along(engine::Point offset) const { return horizontal_ ? -offset.x : offset.y; }
  engine::Point offsetOf(float distance) const;
  float scrolled() const { return along(scrollPosition()); }
  Edge edge() const;

  void adopt(const Cell& cell);
  void remove(int index);
  void place(int index);
  void move(float distance);
  void reveal(int index);
  void revealAll();
  bool beginTouch(engine::Point point);
  void drag(const engine::Touch& touch);
  void pressCellAt(engine::Point point);

  engine::Rect cell_;
  bool horizontal_;
  int columns_;
  std::shared_ptr<ClippingLayer> clip_;
  engine::NodePtr content_;
  std::shared_ptr<UITouchMenu> menu_;
  std::optional<engine::Rect> touchRect_;
  std::vector<Cell> cells_;
  Cell loadingCell_;
  CellCallback onCell_;

  float reach_ = 0;
  float velocity_ = 0;  // a frame
  bool dragging_ = false;
  bool touching_ = false;

  std::function<void(UIScrollList&)> onScroll_;
  Edge watchedEdge_ = Edge::Inside;
  bool scrollArmed_ = false;
};

}  // namespace pell
