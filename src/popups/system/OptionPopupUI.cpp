/*
 * Switches music and effects on and off, and leads to the language and about popups. The state
 * lives in SoundMgr: a tap flips its flag, redraws the buttons from it and writes the setting to
 * the preferences. Showing the popup draws the buttons from the same flags.
 */
#include "popups/system/OptionPopupUI.h"

#include "core/sound/SoundMgr.h"
#include "engine/system/Preferences.h"
#include "screens/Captions.h"

namespace pell {

namespace Text {
constexpr TextId Options{24};
constexpr TextId Version{304};
constexpr TextId LanguageButton{305};
constexpr TextId MusicOn{307};
constexpr TextId EffectsOn{308};
constexpr TextId MusicOff{311};
constexpr TextId EffectsOff{312};
}  // namespace Text

void OptionPopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_setting.csb");
  onTap("Button1", [this] { leaveFor(Popup::LocalChange); });
  onTap("Button_about", [this] { leaveFor(Popup::About); });
  // Both buttons of a pair can share one handler, because it flips the flag whichever was tapped
  // and only one of the two is visible at a time.
  for (const Name music : {"Button_bgm_on", "Button_bgm_off"})
    onTap(music, &OptionPopupUI::OnBgmButton);
  for (const Name effects : {"Button_ef_on", "Button_ef_off"}) {
    addBtnClickFunc(effects, [this](engine::Widget&) { OnEffectButton(); });
  }
}

void OptionPopupUI::onShow() {
  setTexts({{"tap_name", Text::Options},
            {"txt_language", Text::LanguageButton},
            {"ver_txt", Text::Version},
            {"bgm_txt", Text::MusicOn},
            {"bgm_txt_off", Text::MusicOff},
            {"leader_txt", Text::EffectsOn},
            {"leader_txt_off", Text::EffectsOff},
            {"about_txt", Text::About}});
  SetSoundOption();
}

// Each button is named for what it does, so "off" shows while the sound is on.
void OptionPopupUI::SetSoundOption() {
  const SoundMgr& sounds = SoundMgr::getInstance();
  setNodeVisible("Button_bgm_off", sounds.isBgmOn);
  setNodeVisible("Button_bgm_on", !sounds.isBgmOn);
  setNodeVisible("Button_ef_off", sounds.isEffectOn);
  setNodeVisible("Button_ef_on", !sounds.isEffectOn);
}

void OptionPopupUI::OnBgmButton() {
  SoundMgr& sounds = SoundMgr::getInstance();
  sounds.isBgmOn = !sounds.isBgmOn;
  SetSoundOption();
  // The key records that the music is off, hence the negation: 0 is written when it has just been
  // turned on, 1 when turned off.
  engine::preferences().setInteger(SoundMgr::BgmOffKey, !sounds.isBgmOn);
  sounds.isBgmOn ? sounds.PlayBgm(Sound::Music) : sounds.StopBgm();
}

// Unlike the music, nothing is started or stopped here; only the flag and the stored setting
// change.
void OptionPopupUI::OnEffectButton() {
  SoundMgr& sounds = SoundMgr::getInstance();
  sounds.isEffectOn = !sounds.isEffectOn;
  SetSoundOption();
  engine::preferences().setInteger(SoundMgr::EffectOffKey, !sounds.isEffectOn);
}

}  // namespace pell
