#include "popups/quests/ThemaChangePopupUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "popups/quests/CloudEffectUI.h"
#include "screens/play/CFramePlay.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId ThemeFinished{2100};
constexpr TextId NextThemeIs{2101};
}  // namespace Text

namespace {
constexpr float NoticeSeconds = 2.5f;
constexpr float ChangeDelay = 0.1f;
}  // namespace

void ThemaChangePopupUI::InitUI() {
  loadLayout("GUI/Deco/2_deco_event_next.csb").add(createScreenCover(), -1);
}

void ThemaChangePopupUI::onShow() {
  layout().play();
  setSpriteFrameName("screenshot", fmt::format("photo_store_{}.png", wallet().themaUID));
  after(NoticeSeconds, [this] { OnLoadCloudEffect(); });

  PellDecoMgr& themes = PellDecoMgr::getInstance();
  const DecoThemaInfo* finished = themes.currentThema();
  if (!finished) return;
  setText("name", finished->name.current());
  if (const DecoThemaInfo* next = themes.GetDecoThemaInfo(finished->UID + 1)) {
    setText("txt_pop_txt",
            fmt::format("{} {}\n{}\n{}!", finished->name.current(), localized(Text::ThemeFinished),
                        localized(Text::NextThemeIs), next->name.current()));
  }
}

void ThemaChangePopupUI::OnLoadCloudEffect() {
  SetEnableUI(false);
  // The rebirth popup lies above this one, and the theme that a rebirth begins is not to be
  // skipped.
  if (!PellDecoMgr::getInstance().isCurrentThemaComplete()) return;
  if (auto* clouds = showPopup<CloudEffectUI>(Popup::CloudIn)) {
    clouds->SetEndCallBack(whileAlive([this] { OnEndCloudEffect(); }));
  }
}

void ThemaChangePopupUI::OnEndCloudEffect() {
  // A rebirth asked for at the last moment is carried out under the closing clouds.
  if (!PellDecoMgr::getInstance().isCurrentThemaComplete()) return hidePopup(Popup::CloudIn);
  playFrame().ShowThemaCollectUI(true);
  after(ChangeDelay, [this] { OnChangeThema(); });
}

void ThemaChangePopupUI::OnChangeThema() {
  SetEnableUI(false);
  if (PellDecoMgr::getInstance().isCurrentThemaComplete()) return playFrame().GoNextThema();
  // A rebirth's video ended just now, and has begun a new run under the clouds.
  playFrame().ShowThemaCollectUI(false);
  hidePopup(Popup::CloudIn);
}

}  // namespace pell
