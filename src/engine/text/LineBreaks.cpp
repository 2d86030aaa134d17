/*
 * Cuts measured letters into lines no wider than a given number of ems, where the scripts allow a
 * break. Each round takes the letters of one line off the front, then drops the newline that ended
 * it and the spaces left hanging at its end. A round uses up at least one letter or newline, even
 * when the width is too small for anything, so the loop ends.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view NeverStartALine =
    U"、。，．：；！？）］｝〕〉》」』】〙〗’”・ー〜～…‥々ゝゞヽヾ％"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}%";
constexpr std::u32string_view NeverEndALine = U"（［｛〔〈《「『【〘〖‘“￥＄＋([{$+";
constexpr char32_t ZeroWidthSpace = 0x200b;

// The no-break space is left out, so it holds Latin words together.
bool isSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == ZeroWidthSpace; }

// Han, kana, their punctuation and the full-width forms; not Hangul, which has spaces.
bool isUnspacedScript(char32_t c) {
  return (c >= 0x2e80 && c <= 0x312f) || (c >= 0x31f0 && c <= 0x9fff) ||
         (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xff9f) ||
         (c >= 0x20000 && c <= 0x3ffff);
}

bool isLatinLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool mayBreakBetween(char32_t before, char32_t after) {
  // A hyphen allows a break before a Latin letter but not before a digit, so "3-5" stays whole.
  if (isSpace(before) || (before == U'-' && isLatinLetter(after))) return true;
  return (isUnspacedScript(before) || isUnspacedScript(after)) &&
         NeverStartALine.find(after) == NeverStartALine.npos &&
         NeverEndALine.find(before) == NeverEndALine.npos;
}

// How many of the letters go on their first line.
std::size_t firstLineLength(std::span<const Letter> letters, float room, LongWords longWords) {
  std::size_t lastBreak = 0;
  bool hasInk = false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (character == U'\n') return i;
    room -= letters[i].advance;
    // Spaces use up room but don't end a line, so they may hang over its edge.
    if (isSpace(character)) continue;
    // Noting the break before testing the room lets the letter that overflows start the next line.
    // With 0.5 em a letter and room for 2, "ab cd" notes a break at 3, overflows at "d" and
    // returns 3. Leading spaces offer no break, as nothing has been drawn yet.
    if (hasInk && mayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
    if (room < 0 && lastBreak > 0) return lastBreak;
    if (room < 0 && hasInk && longWords == LongWords::Split) return i;
    hasInk = true;
  }
  return letters.size();
}

}  // namespace

std::vector<Line> breakLines(std::span<const Letter> letters, float widthInEms,
                             LongWords longWords) {
  std::vector<Line> lines;
  while (!letters.empty()) {
    Line line{letters.first(firstLineLength(letters, widthInEms, longWords))};
    letters = letters.subspan(line.letters.size());
    // The last line keeps its trailing spaces. A newline at the very end closes its line without
    // adding an empty one.
    if (!letters.empty()) {
      if (letters.front().character == U'\n') letters = letters.subspan(1);
      while (!line.letters.empty() && isSpace(line.letters.back().character)) {
        line.letters = line.letters.first(line.letters.size() - 1);
      }
    }
    for (const Letter& letter : line.letters) line.width += letter.advance;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace engine
