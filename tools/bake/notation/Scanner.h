// Steps through the characters of a source, skipping blanks and comments and counting lines.
#pragma once

#include <optional>

#include "bake/Error.h"

namespace bake {

class Scanner {
 public:
  Scanner(std::string_view text, Place start) : rest_(text), place_(start) {}

  // These look at the next token.
  Place place();
  bool atEnd();
  bool sees(std::string_view symbol);
  bool accept(std::string_view symbol);
  void expect(std::string_view symbol);
  std::string_view nextWord();  // empty when there is none
  bool acceptWord(std::string_view word);
  std::string word();
  std::optional<double> acceptNumber();
  [[noreturn]] void unexpected(std::string_view wanted);

  // These skip nothing: they are for the inside of strings.
  std::string_view rest() const { return rest_; }
  std::string_view take(std::size_t count);
  Place here() const { return place_; }
  // Whether the next token follows the last without a blank, as a call's bracket does.
  bool touchesLast() const { return rest_.data() == lastEnd_; }

 private:
  void skipBlanks();

  std::string_view rest_;
  Place place_;
  const char* lastEnd_ = nullptr;
};

}  // namespace bake
