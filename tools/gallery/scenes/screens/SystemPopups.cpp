/*
 * Shows the intro, then a run of system popups in one session. The popups of the first loop are
 * not hidden in between, so the next one is shown while the last is still up.
 */
#include "core/text/LocalizeTextManager.h"
#include "drive/Career.h"
#include "engine/system/Preferences.h"
#include "gallery/Gallery.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

const Exhibit intro("popup-intro", Varies::ByLanguageAndFrame, [](Studio& studio) {
  studio.finishLoading();
  studio.wait(4.5);
});

const Exhibit systemPopups("popup-system", Varies::ByLanguage, [](Studio& studio) {
  const auto photograph = [&](const std::string& name) {
    studio.photographAfter(0.6, name);
    // The popup just photographed is disabled but not closed. current() is used unchecked, so one
    // must be up at each call.
    PopupUIMgr::getInstance().current()->SetEnableUI(false);
  };
  beginPlaying(studio);
  // Stored before the loop reaches the about popup. The doubled backslash puts a backslash and an
  // n in the text, not a line break.
  engine::preferences().setText("ZQ_Date_text_about",
                                "Made by the Pell Store team.\\nSee you soon!");
  for (const auto& [id, name] : {std::pair{Popup::Option, "options"},
                                 {Popup::LocalChange, "language"},
                                 {Popup::About, "about"},
                                 {Popup::PlayService, "play-games"},
                                 {Popup::Loading, "loading"}}) {
    showPopup(id);
    photograph(name);
  }
  for (const std::string subject : {"1", "2", "3", "4"}) {
    studio.tap("Button_Help" + subject);
    photograph("help" + subject);
  }
  studio.back();
  photograph("question");
  showShortMessage(Text::NoVideo);
  photograph("message");
  showPopup<NoticeUI>(Popup::GuestTimeStart, localized(TextId{5002}));
  photograph("regulars-called");
});

}  // namespace
}  // namespace pell::gallery
