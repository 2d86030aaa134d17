/*
 * Picks the game's language and applies it to the texts, fonts and layout captions.
 * preferredLanguage chooses but doesn't apply, and setLanguage applies but doesn't store, so a
 * lasting change needs storeLanguage as well.
 */
#include "core/text/Language.h"

#include "core/CGameShare.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/JsonView.h"
#include "core/util/Numbers.h"
#include "engine/Runtime.h"
#include "engine/layout/Layouts.h"
#include "engine/system/Preferences.h"
#include "engine/text/Fonts.h"

namespace pell {
namespace {

constexpr std::string_view LanguageKey = "local";
constexpr const char* RoundedFont = "BMJUA_ttf.ttf";

struct Lettering {
  const char* fontName;
  int cjkFace;  // each region draws the shared characters its own way
};
// Indexed by the value of Language, so the rows must keep the order of that enum.
constexpr std::array<Lettering, LanguageCount> Letterings{
    {{RoundedFont, 1}, {RoundedFont, 1}, {"", 2}, {"", 3}, {"", 0}}};

// The code must match in full, and any other gives English.
Language deviceLanguage() {
  const std::string& code = engine::Runtime::options().deviceLanguage;
  if (code == "ko") return Language::Korean;
  if (code == "zh") return Language::SimplifiedChinese;
  if (code == "ja") return Language::Japanese;
  return Language::English;
}

}  // namespace

Language currentLanguage() { return LocalizeTextManager::getInstance().language; }

void setLanguage(Language language) {
  const Lettering& lettering = Letterings[underlying(language)];
  LocalizeTextManager::getInstance().language = language;
  CGameShare::getInstance().fontName = lettering.fontName;
  engine::fonts().define(RoundedFont, {"Fonts/rounded.ttf"});
  engine::fonts().setFallback({"Fonts/cjk.ttc", lettering.cjkFace});
  engine::layouts().setCaptions([](unsigned id) { return localized(TextId(id)); },
                                lettering.fontName);
}

void storeLanguage(Language language) {
  engine::preferences().setInteger(LanguageKey, underlying(language));
}

Language preferredLanguage() {
  // A missing entry reads as -1, which is no language. The device's language is then stored, so
  // later changes on the device have no effect here.
  const int stored = engine::preferences().integer(LanguageKey, -1);
  if (stored >= 0 && stored < LanguageCount) return Language(stored);
  const Language language = deviceLanguage();
  storeLanguage(language);
  return language;
}

LocalizedText::LocalizedText(JsonView entries) {
  // Entries are taken by position, and those past the end of the array are ignored.
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = entries[i].asString();
}

}  // namespace pell
