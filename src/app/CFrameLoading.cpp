/*
 * Shows the title and drives the loader. init() loads the texts and the title's sheets and sets
 * the language before the title appears, because the title's picture depends on it. From then on
 * each update() runs one loader step and moves the bar.
 */
#include "app/CFrameLoading.h"

#include <array>

#include "app/LoaderSteps.h"
#include "core/CGameShare.h"
#include "core/data/DataUIMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/NodeSearch.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "platform/JavaBridge.h"

using namespace engine;

namespace pell {
namespace {

// Indexed by the language's enum value, so the order must match the enum's.
constexpr std::array<const char*, LanguageCount> TitlePictures{
    "title_kor.png", "title_eng.png", "title_chi_kan.png", "title_chi_bun.png", "title_jpn.png"};

}  // namespace

bool CFrameLoading::init() {
  CFrame::init();
  LocalizeTextManager::getInstance().LoadData();
  pictures().addSheet("Img/etc2.plist");
  pictures().addSheet("Img/etc3.plist");
  setLanguage(preferredLanguage());
  showTitle();
  DataUIMgr::getInstance().load();
  JavaBridge::getInstance().CallStaticJavaFuncN("LoginGoogle", 0);
  startUpdates();
  return true;
}

void CFrameLoading::showTitle() {
  const auto layout = add(create<Layout>("GUI/MainUI/main_title.csb"), 1);
  CGameShare::getInstance().setWidgetOffsetBottom(layout.get());
  if (auto* title = getChildByName_Rozid<Sprite>("title", layout.get())) {
    title->setPicture(TitlePictures[static_cast<int>(currentLanguage())]);
  }
  bar_ = getChildByName_Rozid<LoadingBar>("loading_bar", layout.get());
  SetLoadingBar(0);
}

void CFrameLoading::update(float) {
  // Counts from 0. Once step 14 has run, 15 of 30 are done and the bar stands at 50 percent.
  runLoaderStep(step_);
  SetLoadingBar(++step_);
}

void CFrameLoading::SetLoadingBar(int stepsDone) {
  // The bar is null until the title is shown, and stays so if the layout has none.
  if (bar_) bar_->setPercent(100.f * stepsDone / LastLoaderStep);
}

}  // namespace pell
