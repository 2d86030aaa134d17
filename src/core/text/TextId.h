// The numbers of the localized texts. A text that only one file uses is named in that file.
#pragma once

namespace pell {

enum class TextId : unsigned {};

// For runs of texts, such as one for each tab.
constexpr TextId operator+(TextId first, int offset) {
  return TextId(static_cast<unsigned>(first) + offset);
}

namespace Text {
constexpr TextId Yes{10};
constexpr TextId No{11};
constexpr TextId AskToQuit{40};
constexpr TextId NoVideo{52};
constexpr TextId SecondsUnit{101};
constexpr TextId BuffReady{4020};
}  // namespace Text

}  // namespace pell
