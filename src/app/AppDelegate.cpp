/*
 * Ties the engine's life cycle to the game's managers. launch() prepares the screen size, the
 * search folders and the platform's answers, then hands over the functions that create popups and
 * screens, and starts the frame manager last. Answers from Java travel through the bridge's
 * listeners to the economy's singletons. Going to the background and coming back only stop and
 * restart the director's animation.
 */
#include "app/AppDelegate.h"

#include <cstdlib>

#include "app/CFrameLoading.h"
#include "app/PopupTable.h"
#include "app/Teardown.h"
#include "app/dormant/KitWiring.h"
#include "core/CGameShare.h"
#include "core/frame/CFrameMgr.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/shop/ShopMgr.h"
#include "engine/scene/Director.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "platform/AdMgr.h"
#include "platform/JavaBridge.h"
#include "platform/ZQMgr.h"
#include "screens/play/CFramePlay.h"
#include "ui/popup/PopupUIMgr.h"

using namespace engine;

namespace pell {
namespace {

constexpr float FrameInterval = 1.f / 60;

std::shared_ptr<CFrame> createFrame(CFrameMgr::eFRAME_TYPE kind) {
  switch (kind) {
    case CFrameMgr::eFRAME_TYPE::Loading:
      return create<CFrameLoading>();
    case CFrameMgr::eFRAME_TYPE::Play:
      return CFramePlay::create();
    default:
      return nullptr;
  }
}

// The design height is fixed and the width follows the device.
void fitToScreen() {
  director().setDesignSize({director().frameSize().width, DesignSize.height});
  // Read after the design size is set, since the area is passed on for the layout of that design.
  const Rect visible = director().visibleArea();
  CGameShare::getInstance().setScreenSize(visible.origin(), visible.size());
}

void forwardAnswersToEconomy() {
  JavaBridge::Listeners listeners;
  // The listeners capture nothing and look up their manager when an answer arrives.
  listeners.googleLogin = [](bool ok) { MyStorePlayMainMgr::getInstance().OnGooogleLogin(ok); };
  listeners.isLogin = [](bool ok) { MyStorePlayMainMgr::getInstance().OnIsLogin(ok); };
  listeners.purchaseComplete = [](bool ok, const std::string& productId) {
    ShopMgr::getInstance().OnPurchaseComplete(ok, productId);
  };
  JavaBridge::getInstance().setListeners(std::move(listeners));
}

}  // namespace

AppDelegate::~AppDelegate() {
  // The game goes first, while the audio is still open.
  destroyGame();
  // A library that was only loaded has no engine around it.
  if (launched_) audio().close();
}

bool AppDelegate::launch() {
  // Set before anything else, so that the destructor closes the audio even after a launch that
  // fails.
  launched_ = true;
  // Seeded in whole seconds: two launches within the same second get the same sequence.
  srand48(wallClock().seconds());
  director().setFrameInterval(FrameInterval);
  fitToScreen();
  files().searchFirst("image");
  files().searchFirst("texpacker");
  forwardAnswersToEconomy();
  ZQMgr::getInstance().Init();
  AdMgr::getInstance().initAd();
  PopupUIMgr::getInstance().setFactory(createPopup);
  wireKit(CFrameMgr::getInstance());
  // Its result is the launch's own.
  return CFrameMgr::getInstance().initialize(createFrame);
}

void AppDelegate::enterBackground() { director().setAnimating(false); }

void AppDelegate::enterForeground() { director().setAnimating(true); }

SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

}  // namespace pell
