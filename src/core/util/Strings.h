// Small operations on UTF-8 texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pell {

int CharCount(std::string_view text);
constexpr int numCharacterUTF8(char firstByte) { return (firstByte & 0x80) ? 3 : 1; }
// The text with a space for each line feed.
std::string stringDelEnter(std::string text);
inline std::string linefeedDel(std::string text) { return stringDelEnter(std::move(text)); }
void replaceStr(std::string& text, std::string_view from, std::string_view to);
// A text of more than `limit` characters, cut to one less and ended with "...".
std::string strLastInsertComma(std::string_view text, int limit);

// Fills the "%d" and "%s" of a table's text, and turns "%%" into "%". A text whose placeholders
// don't match the values is returned as it stands.
using TextValue = std::variant<long long, std::string>;
std::string fillPlaceholders(std::string_view text, std::initializer_list<TextValue> values);

}  // namespace pell
