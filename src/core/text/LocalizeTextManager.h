// The numbered texts of every panel, popup and message, in all five languages.
#pragma once

#include <unordered_map>

#include "core/Singleton.h"
#include "core/text/Language.h"
#include "core/text/TextId.h"

namespace pell {

class LocalizeTextManager : public Singleton<LocalizeTextManager> {
 public:
  void Init() {}
  bool LoadData();
  void ClearTable() { texts_.clear(); }
  // In the current language. An unknown id is a recorded miss and an empty text.
  const std::string& GetLocalizeText(TextId id);

  Language language = Language::English;  // changed through `setLanguage`

 private:
  std::unordered_map<TextId, LocalizedText> texts_;
};

inline const std::string& localized(TextId id) {
  return LocalizeTextManager::getInstance().GetLocalizeText(id);
}

}  // namespace pell
