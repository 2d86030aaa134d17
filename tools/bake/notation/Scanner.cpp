/*
 * Reads a source token by token without building a list: the unread rest and its place move on
 * together in take(), through which text is consumed. The token methods first skip blanks and //
 * comments, then test or consume what comes next. A failed accept() leaves the token where it is,
 * so a parser can try one alternative after another.
 */
#include "bake/notation/Scanner.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace bake {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string_view Scanner::take(std::size_t count) {
  const std::string_view taken = rest_.substr(0, count);
  place_.line += int(std::ranges::count(taken, '\n'));
  rest_.remove_prefix(taken.size());
  lastEnd_ = rest_.data();
  return taken;
}

void Scanner::skipBlanks() {
  // Skipping goes through take(), which moves lastEnd_, so the end of the last token is put back
  // for touchesLast().
  const char* lastEnd = lastEnd_;
  for (take(rest_.find_first_not_of(" \t\r\n")); rest_.starts_with("//");
       take(rest_.find_first_not_of(" \t\r\n"))) {
    take(rest_.find('\n'));
  }
  lastEnd_ = lastEnd;
}

Place Scanner::place() {
  skipBlanks();
  return place_;
}

bool Scanner::atEnd() {
  skipBlanks();
  return rest_.empty();
}

bool Scanner::sees(std::string_view symbol) {
  skipBlanks();
  return rest_.starts_with(symbol);
}

bool Scanner::accept(std::string_view symbol) {
  if (!sees(symbol)) return false;
  take(symbol.size());
  return true;
}

void Scanner::expect(std::string_view symbol) {
  if (!accept(symbol)) unexpected("'" + std::string(symbol) + "'");
}

std::string_view Scanner::nextWord() {
  if (atEnd() || isDigit(rest_.front())) return {};
  return {rest_.begin(), std::ranges::find_if_not(rest_, isWordCharacter)};
}

// Compares the whole word: "in" doesn't match the source "inner", though accept() alone would take
// its first two letters.
bool Scanner::acceptWord(std::string_view word) { return nextWord() == word && accept(word); }

std::string Scanner::word() {
  if (nextWord().empty()) unexpected("a name");
  return std::string(take(nextWord().size()));
}

std::optional<double> Scanner::acceptNumber() {
  // accept() skips blanks even when it fails, so rest_ starts at the token from here on.
  const bool hex = accept("0x");
  const std::size_t firstDigit = rest_.starts_with('.') ? 1 : 0;
  if (!hex && (rest_.size() <= firstDigit || !isDigit(rest_[firstDigit]))) return std::nullopt;
  double number = 0;
  auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number,
                                      hex ? std::chars_format::hex : std::chars_format::general);
  if (error != std::errc()) unexpected("a number");
  if (end[-1] == '.') --end;  // the dots of "1..4" are a range
  take(std::size_t(end - rest_.data()));
  return number;
}

void Scanner::unexpected(std::string_view wanted) {
  // atEnd() skips blanks first, so place_ is the line of the offending token.
  const std::string found =
      atEnd() ? "the end" : "'" + std::string(rest_.substr(0, rest_.find_first_of(" \n"))) + "'";
  throw Error(place_, "expected " + std::string(wanted) + ", found " + found);
}

}  // namespace bake
