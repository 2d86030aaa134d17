// The kit's touch layers and menus, and the registry that ranks them in the order they were made.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace pell {

class UITouchMenu;
using MenuItems = std::vector<std::shared_ptr<engine::MenuItem>>;

class UITouchMgr : public Singleton<UITouchMgr> {
 public:
  int getNextPriority();
  void removePriority(int priority) { std::erase(priorities_, priority); }
  void addTouchMenu(UITouchMenu* menu) { menus_.push_back(menu); }
  void removeTouchMenu(UITouchMenu* menu) { std::erase(menus_, menu); }
  void setEnableTouchMenu(bool) {}

 private:
  std::vector<int> priorities_;
  std::vector<UITouchMenu*> menus_;
};

// Holds a priority of the registry for as long as it lives.
class TouchRank {
 public:
  TouchRank() = default;
  TouchRank(const TouchRank&) = delete;
  TouchRank& operator=(const TouchRank&) = delete;
  ~TouchRank();

  int priority() const { return priority_; }

 private:
  int priority_ = UITouchMgr::getInstance().getNextPriority();
};

// Keeps every touch from what lies beneath it.
class UITouchLayer : public engine::Layer, public TouchRank {
 public:
  UITouchLayer() { setTouchMode(engine::TouchMode::Swallow); }
  static auto create() { return engine::create<UITouchLayer>(); }

  bool onTouch(const engine::Touch&) override { return claimsTouches; }

  bool claimsTouches = true;
};

class UITouchInputLabel : public UITouchLayer {
 public:
  using Ptr = std::shared_ptr<UITouchInputLabel>;

  UITouchInputLabel() { claimsTouches = false; }
  static Ptr create() { return engine::create<UITouchInputLabel>(); }
  static Ptr CreateUI(std::string_view layoutName, const std::string& textKey, int value);

  engine::Rect touchRect() const { return touchRect_; }
  int value() const { return value_; }

 private:
  engine::Rect touchRect_;
  int value_ = 0;
};

// Shows its items but takes no touch: whoever owns it presses them.
class UITouchMenu : public engine::Menu, public TouchRank {
 public:
  explicit UITouchMenu(const MenuItems& items);
  ~UITouchMenu() override;
  static auto create(const MenuItems& items = {}) { return engine::create<UITouchMenu>(items); }

 protected:
  engine::MenuItem* itemAt(engine::Point) const override { return nullptr; }
};

// A menu outside the registry.
class UITouchFree : public engine::Menu {
 public:
  using Menu::Menu;
  static auto create(const MenuItems& items = {}) { return engine::create<UITouchFree>(items); }

  int priority() const { return priority_; }
  void setPriority(int priority) { priority_ = priority; }

 private:
  int priority_ = 0;
};

}  // namespace pell
