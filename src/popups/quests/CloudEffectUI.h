// The clouds that close over the store while the next theme is built, and part again.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class CloudEffectUI : public PopupUI {
 public:
  void SetEndCallBack(std::function<void()> callback) { onEnd_ = std::move(callback); }

 protected:
  void loadClouds(std::string_view file);
  virtual void OnEnd();

 private:
  void onShow() override { layout().play(); }

  std::function<void()> onEnd_;
};

// Stays closed until it is hidden.
class CloudInEffectUI : public CloudEffectUI {
 public:
  void InitUI() override { loadClouds("GUI/Deco/2_deco_theme_cloud_in.csb"); }
};

class CloudOutEffectUI : public CloudEffectUI {
 public:
  void InitUI() override { loadClouds("GUI/Deco/2_deco_theme_cloud_out.csb"); }

 private:
  void OnEnd() override;
};

}  // namespace pell
