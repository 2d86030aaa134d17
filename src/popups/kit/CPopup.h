// The base of the code-built popups: a layer that takes every touch, dims the screen and holds a
// title, a description and a close button. Its parts are placed on a 720 x 1280 page around it.
#pragma once

#include "core/frame/dormant/KitPopupLists.h"
#include "ui/kit/CButton.h"
#include "ui/kit/UITouch.h"

namespace pell {

// The header of a shop popup. It holds a place for its counters and draws none.
class UIPopupWallet : public engine::Node {
 public:
  enum class View { None = 0, Coin = 1, Cash = 2, Smile = 3, Popular = 4 };

  UIPopupWallet();
  static std::shared_ptr<UIPopupWallet> create(std::string_view layoutName, View first, View second,
                                               View third);

  void viewWallet(View first, View second, View third);
  void viewWallet(View, View) {}
  void onChargeCoin() {}
  void onChargeCash() {}
  void Update(float /*seconds*/) {}
  void SetPurchaseSmileEvent(bool) {}

  engine::Point changeButtonPlace;
  engine::Point backgroundPlace;
};

class CPopup : public UITouchLayer, public KitPopup {
 public:
  CPopup();
  ~CPopup() override { --st_num_of_objects; }

  void Init();
  void InitWithBlack();
  // These take a size but draw no panel; `InitWithBack` puts a picture behind the popup.
  void InitWithSize(float width, float height, bool close);
  void InitWithSize(std::string_view picture, std::string_view insetLayout, float width,
                    float height);
  void InitWithSize(std::string_view picture, const engine::Rect& inset, float width, float height);
  void InitWithBack(std::string_view picture);
  void InitWithBack(std::string_view /*layoutName*/, std::string_view picture) {
    InitWithBack(picture);
  }
  void InitNormal(float width, float height, std::string_view titlePicture,
                  const std::string& description, bool close);
  void InitShop(float width, float height, std::string_view titlePicture, bool smileWallet,
                bool close);
  void InitDescShop(float width, float height, std::string_view titlePicture,
                    const std::string& description, bool close);
  void InitDirectImg(std::string_view file);  // closes when there is no such image

  void SetAutoCenter(bool centred);
  void SetClose(bool shown);
  void SetClose(const char* layoutName);
  void SetCloseTarget(CButton::Callback target);
  void SetTopTitle(std::string_view picture, std::string_view layoutName);
  void SetDesc(const std::string& text, bool inShop);
  // `drop` is measured from the popup's top edge.
  void setTitle(const std::string& key, float drop);
  void setTitleImage(std::string_view picture, float drop);
  void SetShopSmileWallet() { setWallet(UIPopupWallet::View::Smile); }
  void SetShopPopularWallet() { setWallet(UIPopupWallet::View::Popular); }
  // Whether the world is drawn behind the popup.
  void SetBackgroundEnable(bool enabled);
  void SetBackgroundClose(bool closes) { backgroundCloses_ = closes; }

  virtual void onClose() { Close(); }
  virtual void Open();
  void Close() override;
  void WalletUpdate(float seconds) override;
  virtual void onTouchesEnded() {}
  engine::Node& node() override { return *this; }

  static inline int st_num_of_objects = 0;

 protected:
  std::shared_ptr<engine::Layer> layer_;
  std::shared_ptr<UITouchMenu> menu_;

 private:
  // Where a point lies on the page, given from the popup's top edge: -1 is its left end, 1 its
  // right.
  engine::Point fromTop(float side, engine::Point offset) const;
  void initShopFrame(float width, float height, std::string_view titlePicture, bool close);
  void addCloseButton(engine::Point offset);
  void setWallet(UIPopupWallet::View third);

  engine::Size panel_;
  bool backgroundEnabled_ = true;
  bool backgroundCloses_ = false;
  engine::NodePtr content_;
  engine::NodePtr dimmer_;
  engine::NodePtr title_;
  engine::NodePtr description_;
  CButton::Ptr closeButton_;
  std::shared_ptr<UIPopupWallet> wallet_;
};

}  // namespace pell
