/*
 * Builds a popup from a dimmer, a scalable content node and, inside that, a layer for pictures and
 * texts and a menu for buttons. The Init functions record the panel's size, and titles,
 * descriptions and close buttons are then placed from its edges, so the size has to come first.
 * Open animates the content, and Close restores the world and hands the popup to CFrameMgr for
 * removal.
 */
#include "popups/kit/CPopup.h"

#include <utility>

#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/frame/CFrameMgr.h"
#include "core/text/CStringUtil.h"
#include "engine/scene/Action.h"
#include "ui/kit/CSprite.h"
#include "ui/movie/CMoviePlay.h"
#include "world/CGameMgr.h"

namespace pell {

using namespace engine;

namespace {

// The dimmer lies below the content within the popup; a back picture lies below the layer and menu
// within the content.
enum Z { DimmerZ = -2, BackZ = -1 };
constexpr float Left = -1, Middle = 0, Right = 1;
constexpr Color Dim{0, 0, 0, 150};

Point placeOf(std::string_view layoutName) {
  return DataUIMgr::getInstance().getPosition(layoutName);
}

// The popup's origin is the window's middle, so the screen's corner is half a page away from it,
// moved further by the centring offset.
Point screenCorner() { return -DesignSize.middle() - CGameShare::getInstance().centringOffset; }

}  // namespace

UIPopupWallet::UIPopupWallet() {
  setAnchor({0, 0.5f});
  add(UITouchMenu::create());
}

std::shared_ptr<UIPopupWallet> UIPopupWallet::create(std::string_view layoutName, View first,
                                                     View second, View third) {
  auto wallet = engine::create<UIPopupWallet>();
  wallet->viewWallet(first, second, third);
  wallet->setPosition(placeOf(layoutName));
  return wallet;
}

// The background's place follows the last view in use: a third view picks bg_3 whatever the second
// is, and the first has no influence.
void UIPopupWallet::viewWallet(View /*first*/, View second, View third) {
  changeButtonPlace = placeOf("popup_wallet_change_btn");
  backgroundPlace = placeOf(third != View::None    ? "popup_wallet_bg_3"
                            : second != View::None ? "popup_wallet_bg_2"
                                                   : "popup_wallet_bg_1");
}

// The layer and menu hang under content_, so Open can scale them together. The object count raised
// here is lowered in the destructor.
CPopup::CPopup() : content_(add(engine::create())) {
  ++st_num_of_objects;
  layer_ = content_->add(engine::create<Layer>());
  menu_ = content_->add(UITouchMenu::create());
  setPosition(CGameShare::getInstance().windowSize.middle());
  SetAutoCenter(true);
}

void CPopup::Init() { SetAutoCenter(true); }

void CPopup::InitWithBlack() {
  // The dimmer is made once, so a second Init call does not darken the screen twice.
  if (!dimmer_) {
    const CGameShare& share = CGameShare::getInstance();
    // Dividing by the fit scale gives the window's size in page units: 1080 across at a scale of
    // 1.5 becomes 720.
    const Size screen{share.windowSize.width / share.fitScale,
                      share.windowSize.height / share.fitScale};
    // A child of the popup itself and not of content_, so it keeps covering the screen while Open
    // scales the content.
    dimmer_ = add(engine::create<ColorLayer>(Dim, screen), DimmerZ);
    dimmer_->setPosition(screenCorner());
  }
  Init();
}

void CPopup::InitWithSize(float width, float height, bool close) {
  InitWithSize("popup_9_bg.png", "popup_9_bg_inset", width, height);
  // Comes after the size is stored, because the button is placed from the panel's corner. Passing
  // false adds no button but does not remove an existing one.
  if (close) SetClose(true);
}

void CPopup::InitWithSize(std::string_view picture, std::string_view insetLayout, float width,
                          float height) {
  InitWithSize(picture, DataUIMgr::getInstance().getUI(insetLayout), width, height);
}

void CPopup::InitWithSize(std::string_view /*picture*/, const Rect& /*inset*/, float width,
                          float height) {
  panel_ = {width, height};
  InitWithBlack();
}

void CPopup::InitWithBack(std::string_view picture) {
  InitWithBlack();
  content_->add(CMoviePlay::create(picture), BackZ)->setAnchor({0.5f, 0.5f});
}

void CPopup::InitNormal(float width, float height, std::string_view titlePicture,
                        const std::string& description, bool close) {
  // The size must be set before the title, description and close button, which are measured from
  // it.
  InitWithSize("popup_9_normal_shop_bg.png", "popup_9_normal_bg_inset", width, height);
  SetTopTitle(titlePicture, "popup_9_normal_title");
  SetDesc(description, false);
  if (close) SetClose("popup_9_normal_close");
}

void CPopup::InitShop(float width, float height, std::string_view titlePicture, bool smileWallet,
                      bool close) {
  initShopFrame(width, height, titlePicture, close);
  smileWallet ? SetShopSmileWallet() : SetShopPopularWallet();
}

void CPopup::InitDescShop(float width, float height, std::string_view titlePicture,
                          const std::string& description, bool close) {
  initShopFrame(width, height, titlePicture, close);
  SetDesc(description, true);
}

void CPopup::initShopFrame(float width, float height, std::string_view titlePicture, bool close) {
  InitWithSize("popup_9_shop_bg.png", "popup_9_shop_bg_inset", width, height);
  layer_->add(CSprite::create("popup_9_shop_top_line", "popup_9_shop_bg_top_line.png"));
  SetTopTitle(titlePicture, "popup_9_shop_title");
  if (close) SetClose("popup_9_shop_close");
}

void CPopup::InitDirectImg(std::string_view file) {
  // Close takes a shared pointer to the popup, so this must be called on one that is already held
  // by a shared pointer, not from a constructor.
  if (!pictures().get(file)) return Close();
  InitWithBack(file);
}

// Moves the origin of the layer and menu: to the page's corner when centred, otherwise to the
// screen's corner. Later positions on them count from there.
void CPopup::SetAutoCenter(bool centred) {
  const Point corner = centred ? -DesignSize.middle() : screenCorner();
  layer_->setPosition(corner);
  menu_->setPosition(corner);
}

// For a 300 x 202 panel on the 720 x 1280 page, side 1 with offset {-6, -11} gives x = 360 + 150 -
// 6 = 504 and y = 640 + 101 - 11 = 730.
Point CPopup::fromTop(float side, Point offset) const {
  return DesignSize.middle() + Point{side * panel_.width / 2, panel_.height / 2} + offset;
}

void CPopup::SetClose(bool shown) {
  if (shown) return addCloseButton({-6, -11});
  // The pointer is emptied along with the detaching, so that a later SetClose(true) builds a new
  // button.
  if (closeButton_) std::exchange(closeButton_, nullptr)->detach();
}

// Takes a const char* on purpose of overload choice: with a std::string_view parameter, a string
// literal would convert to bool and pick the other SetClose.
void CPopup::SetClose(const char* layoutName) { addCloseButton(placeOf(layoutName)); }

void CPopup::addCloseButton(Point offset) {
  // An existing button is just moved and keeps its target. A new one calls the virtual onClose, so
  // subclasses can change what closing does.
  if (!closeButton_) {
    closeButton_ = menu_->add(
        CButton::create("popup_btn_close.png", {}, {}, [this](MenuItem&) { onClose(); }));
  }
  closeButton_->setPosition(fromTop(Right, offset));
}

// Has no effect until SetClose has made the button, and the target is lost when the button is
// removed.
void CPopup::SetCloseTarget(CButton::Callback target) {
  if (closeButton_) closeButton_->setTarget(std::move(target));
}

void CPopup::SetTopTitle(std::string_view picture, std::string_view layoutName) {
  const auto [x, y] = fromTop(Left, placeOf(layoutName));
  layer_->add(CSprite::create(x, y, "popup_9_shop_title_bg.png"));
  layer_->add(CSprite::create(x, y, picture));
}

void CPopup::SetDesc(const std::string& text, bool inShop) {
  constexpr float TitleRoom = 125;
  constexpr float CloseRoom = 74;
  // A panel 600 wide leaves 600 - 125 - 74 = 401 for the text, centred 325.5 from the left edge.
  const float width = panel_.width - TitleRoom - CloseRoom;
  const auto [x, y] = fromTop(Left, {TitleRoom + width / 2, inShop ? -37.f : -33.f});
  // A new description replaces the old one, whereas setTitle keeps the first title.
  if (description_) description_->detach();
  description_ = layer_->add(CStringUtil::getInstance().Create(x, y, width, 30, text));
}

void CPopup::setTitle(const std::string& key, float drop) {
  if (title_) return;
  CStringUtil& strings = CStringUtil::getInstance();
  const auto [x, y] = fromTop(Middle, {0, -drop});
  title_ = layer_->add(strings.Create(x, y, strings.textOrKey(key)));
}

void CPopup::setTitleImage(std::string_view picture, float drop) {
  layer_->add(CSprite::create(picture))->setPosition(fromTop(Middle, {0, -drop}));
}

void CPopup::setWallet(UIPopupWallet::View third) {
  using enum UIPopupWallet::View;
  // The first wallet stays; asking for the other kind later changes nothing.
  if (wallet_) return;
  wallet_ = layer_->add(UIPopupWallet::create("popup_deco_shop_wallet", Cash, Coin, third));
}

void CPopup::SetBackgroundEnable(bool enabled) {
  // Acts on a change alone, so closing a popup that never hid the world does not reveal one that
  // another popup has hidden.
  if (std::exchange(backgroundEnabled_, enabled) == enabled) return;
  CGameMgr::getInstance().setVisible(enabled);
}

void CPopup::Open() {
  content_->setScale(0.8f);
  // The backOut easing overshoots full size slightly before settling.
  content_->run(act::scaleTo(0.2f, 1).eased(ease::backOut));
}

void CPopup::Close() {
  // The menu goes dead first, so that no further tap is answered while the popup is being removed.
  menu_->setEnabled(false);
  SetBackgroundEnable(true);
  CFrameMgr::getInstance().removePopup(shared<CPopup>());
}

void CPopup::WalletUpdate(float seconds) {
  if (wallet_) wallet_->Update(seconds);
}

}  // namespace pell
