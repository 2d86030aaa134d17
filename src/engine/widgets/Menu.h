// Buttons built in code: a menu takes the touches for the menu items that are its children.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Shows one of three nodes, by its state. Anchored at its centre, as large as its normal image.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem&)>;

  explicit MenuItem(NodePtr normal = {}, NodePtr selected = {}, NodePtr disabled = {},
                    Callback callback = {});

  // A state without an image shows the normal one.
  void setImages(NodePtr normal, NodePtr selected = {}, NodePtr disabled = {});
  Node* normalImage() const { return normal_.get(); }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Calls the callback, unless the item is disabled.
  virtual void activate();
  // A finger has come onto the item, or has left it.
  virtual void selected();
  virtual void unselected();

 private:
  void showState();

  NodePtr normal_;
  NodePtr selected_;
  NodePtr disabled_;
  Callback callback_;
  bool enabled_ = true;
  bool isSelected_ = false;
};

// Starts at (0, 0). A finger may slide from item to item; the one it is lifted on is activated.
class Menu : public Layer {
 public:
  explicit Menu(const std::vector<std::shared_ptr<MenuItem>>& items = {});

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool onTouch(const Touch& touch) override;

 protected:
  // The top-most visible and enabled item at a scene point, or none.
  virtual MenuItem* itemAt(Point scenePoint) const;
  void onLeaveScene() override;

 private:
  void select(MenuItem* item);

  bool enabled_ = true;
  bool tracking_ = false;
  std::weak_ptr<MenuItem> selected_;
};

}  // namespace engine
