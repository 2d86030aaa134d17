// Buttons built in code instead of from a layout. No screen uses the code-built kit.
#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace pell {

class CButton : public engine::MenuItem {
 public:
  using Ptr = std::shared_ptr<CButton>;

  static Ptr create() { return engine::create<CButton>(); }
  // An empty name leaves that state without a picture of its own.
  static Ptr create(std::string_view normal, std::string_view selected = {},
                    std::string_view disabled = {}, Callback target = {});
  static Ptr create(float x, float y, std::string_view normal, std::string_view selected = {},
                    std::string_view disabled = {}, Callback target = {});
  static Ptr createWithSprite(engine::NodePtr normal, engine::NodePtr selected = {},
                              engine::NodePtr disabled = {}, Callback target = {});

  // Forgets the target, so set that afterwards.
  void setImage(std::string_view normal, std::string_view selected = {},
                std::string_view disabled = {});
  void setTarget(Callback target) { setCallback(std::move(target)); }
  // Called as soon as a finger comes onto the button.
  void setSelectedTarget(Callback target) { onSelected_ = std::move(target); }
  void setSelectedScale(bool grows) { grows_ = grows; }
  void setSelectedScaleSize(float scale) { grownScale_ = scale; }

  void selected() override;
  void unselected() override;
  virtual void Update(float /*seconds*/) {}
  virtual void Refresh() {}

 private:
  void scaleFace(float scale);

  bool grows_ = true;
  float grownScale_ = 1.1f;
  Callback onSelected_;
};

inline void setUIPositionFullSize(bool) {}

// With an icon at its centre.
class CButtonImage : public CButton {
 public:
  using Ptr = std::shared_ptr<CButtonImage>;

  static Ptr create() { return engine::create<CButtonImage>(); }
  static Ptr create(std::string_view image, std::string_view icon);
  static Ptr create(std::string_view normal, std::string_view selected, std::string_view icon);

 private:
  void addIcon(std::string_view icon);
};

// With a caption.
class CButtonString : public CButton {
 public:
  using Ptr = std::shared_ptr<CButtonString>;

  static Ptr create(std::string_view image, const std::string& textKey);
  static Ptr create(std::string_view normal, std::string_view selected, std::string_view disabled,
                    const std::string& textKey);

  void addTTF(std::shared_ptr<engine::Label> label) { label_ = add(std::move(label)); }
  void setFormat();
  void setString(std::string text);

 private:
  std::shared_ptr<engine::Label> label_;
};

class CButtonBottom : public CButton {
 public:
  static std::shared_ptr<CButtonBottom> create() { return engine::create<CButtonBottom>(); }
};

}  // namespace pell
