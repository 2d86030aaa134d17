// The five languages, and which of them the player reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pell {

class JsonView;

// In the order of every table's five entries.
enum class Language { Korean, English, SimplifiedChinese, TraditionalChinese, Japanese };
inline constexpr int LanguageCount = 5;

Language currentLanguage();
// Makes it the language of the texts and chooses its font.
void setLanguage(Language language);
// Keeps the choice for the next start.
void storeLanguage(Language language);
// The stored choice; on the first run the device's language, which is then stored.
Language preferredLanguage();

// One text in all five languages.
struct LocalizedText {
  LocalizedText() = default;
  explicit LocalizedText(JsonView entries);

  const std::string& current() const { return texts[static_cast<int>(currentLanguage())]; }

  std::array<std::string, LanguageCount> texts;
};

}  // namespace pell
