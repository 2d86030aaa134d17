/*
 * Marks the current language among the buttons, and on a tap applies the chosen one, stores it and
 * returns to the options.
 */
#include "popups/system/LocalChangePopupUI.h"

#include <fmt/core.h>

#include "economy/MyStorePlayMainMgr.h"
#include "platform/ZQMgr.h"
#include "screens/play/CFramePlay.h"

namespace pell {

namespace Text {
constexpr TextId ChooseLanguage{310};
}

namespace {

// A short cut for the publisher's testers.
void grantTestersFortune() {
  wallet().gold += 1e12;
  wallet().gem += 1e12;
  wallet().enchantStone += 1000;
  wallet().addCash(1000);
}

}  // namespace

void LocalChangePopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_setting_language.csb");
  for (int i = 0; i < LanguageCount; ++i) {
    // Buttons count from 1 and languages from 0, so Button1 picks Language(0) and the layout has
    // to follow the order of the enum.
    onTap(fmt::format("Button{}", i + 1), [this, i] { OnLanguageButton(Language(i)); });
  }
}

void LocalChangePopupUI::onShow() {
  for (int i = 0; i < LanguageCount; ++i) {
    setNodeVisible(fmt::format("Button{}_on", i + 1), Language(i) == currentLanguage());
  }
  setText("tap_name", Text::ChooseLanguage);
}

void LocalChangePopupUI::OnLanguageButton(Language language) {
  // Grants anew at each tap on Japanese in debug mode, even if it is already the language.
  if (language == Language::Japanese && ZQMgr::getInstance().isDebug()) grantTestersFortune();
  ChangeLanguage(language);
  DismissUI();
}

void LocalChangePopupUI::ChangeLanguage(Language language) {
  setLanguage(language);
  storeLanguage(language);
  // Comes after setLanguage, so that the texts are set in the new language.
  playFrame().SetText();
}

}  // namespace pell
