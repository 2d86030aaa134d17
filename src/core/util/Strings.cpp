/*
 * Counts, cuts, replaces and fills in UTF-8 texts. Characters are told apart by their first bytes,
 * so counting and cutting never split one in valid text.
 */
#include "core/util/Strings.h"

#include <algorithm>

namespace pell {
namespace {
// The later bytes of a UTF-8 character have the form 10xxxxxx; any other byte begins one.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
}  // namespace

int CharCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string stringDelEnter(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

void replaceStr(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string strLastInsertComma(std::string_view text, int limit) {
  if (limit <= 0 || CharCount(text) <= limit) return std::string(text);
  int seen = 0;
  // Stops at the first byte of the character numbered limit: "abcdefg" with 5 stops at "e" and
  // gives "abcd...".
  const auto cut = std::ranges::find_if(
      text, [&](char byte) { return startsCharacter(byte) && ++seen == limit; });
  return std::string(text.begin(), cut) + "...";
}

std::string fillPlaceholders(std::string_view text, std::initializer_list<TextValue> values) {
  std::string filled;
  const TextValue* next = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      filled += text[at];
      continue;
    }
    // A lone % at the end yields a zero byte, which matches no kind, so the text goes back
    // unfilled.
    const char kind = ++at < text.size() ? text[at] : '\0';
    // Once the values run out this is null, and get_if then returns null too, leading to the last
    // branch.
    const TextValue* value = next != values.end() ? next : nullptr;
    if (kind == '%') {
      filled += '%';
    } else if (const auto* number = std::get_if<long long>(value); number && kind == 'd') {
      filled += std::to_string(*number);
      ++next;
    } else if (const auto* words = std::get_if<std::string>(value); words && kind == 's') {
      filled += *words;
      ++next;
    } else {
      return std::string(text);
    }
  }
  // Values left over count as a mismatch as well.
  return next == values.end() ? filled : std::string(text);
}

}  // namespace pell
