// The kit's main screen: pages that slide sideways and scroll up and down, between a top bar and a
// bottom bar. All of it is placed from the centre of the screen.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Layer.h"

namespace pell {

class CButton;

class CPageLayer : public engine::Node {
 public:
  void addButton(const std::shared_ptr<CButton>&) {}
};

class CPageBasic : public engine::Layer {
 public:
  CPageBasic();

  virtual void clear() { pageLayer_->detachChildren(); }
  virtual bool isEnable() const { return enabled_; }
  virtual void setEnable(bool enabled);
  // The first move of a touch decides whether it turns the page or scrolls it.
  virtual void startScroll(const engine::Touch& touch);
  virtual void moveScroll(const engine::Touch& touch);
  virtual void endScroll(const engine::Touch& touch);
  bool onTouch(const engine::Touch& touch) override;

  void setDefaultColor();
  void setBackImage(std::string_view picture);
  // Grows `size` to hold the node and its descendants, measured from the screen's top left.
  static void getContentsViewSize(const engine::Node& node, engine::Size& size);

  // The "Edit" variants also have the debug console report on the node.
  void addButton(const std::shared_ptr<CButton>& button) { pageLayer_->addButton(button); }
  void addButton(const std::shared_ptr<CButton>& button, float x, float y);
  void addButtonEdit(const std::shared_ptr<CButton>& button);
  void addObject(engine::NodePtr node, int z = 0) { pageLayer_->add(std::move(node), z); }
  void addObjectEdit(engine::NodePtr node);
  CPageLayer& pageLayer() const { return *pageLayer_; }

  bool showsTopBar = true;
  bool pageOnly = false;  // every drag turns the page

 protected:
  static constexpr int PageLayerZ = 100;

 private:
  enum class Scroll { None, Vertical, Page };

  float scrollLimit() const;
  void settlePage(float draggedAcross) const;
  void settleScroll();

  std::shared_ptr<CPageLayer> pageLayer_;
  bool enabled_ = false;
  Scroll scroll_ = Scroll::None;
  engine::Point start_;
  engine::Point lastMove_;
  engine::Size contentSize_;
};

// The node itself or its nearest ancestor that is a page.
CPageBasic* getPageFromParent(engine::Node* node);

class CPageController : public engine::Layer, public Singleton<CPageController> {
 public:
  // It knows no page by number and starts empty; a ready one goes to the right of the others.
  void addPage(int /*index*/) {}
  void addPage(std::shared_ptr<CPageBasic> page);
  void clear() {}

  void scrollPage(float dx);
  void movePage(int index, bool instant);
  void moveNextPage() { moveBy(1); }
  void movePreviousPage() { moveBy(-1); }
  void moveCurrentPage() { moveBy(0); }
  int currentPage() const { return current_; }

 private:
  void moveBy(int pages);

  std::vector<std::shared_ptr<CPageBasic>> pages_;
  int current_ = 0;
  float lowestX_ = 0;
};

class CTopMenu : public engine::Layer, public Singleton<CTopMenu> {
 public:
  CTopMenu();

  void show(bool shown);
  void updateDisplay() {}
  void clear() {}

 private:
  void addCounter(float plateX, float numberX, float iconX, std::string_view icon);

  bool shown_ = true;
};

class CBottomMenu : public engine::Layer, public Singleton<CBottomMenu> {
 public:
  CBottomMenu();

  void onBtnQuest() {}
  void onBtnStore() {}
  void onBtnInventory() {}
  void onBtnRegular() {}
  void onBtnProperty() {}
  void onBtnShop() {}
};

}  // namespace pell
