// An element of a layout source once its components, styles and repeats have been expanded.
#pragma once

#include <map>
#include <optional>

#include "bake/notation/Notation.h"

namespace bake::layouts {

// The text of an attribute, with the names that its expressions may use.
struct Attribute {
  std::string text;
  Place place;
  std::shared_ptr<const Members> names;

  // `count` expressions with commas between them; a single one stands for all.
  std::vector<double> numbers(Notation& notation, std::size_t count) const;
  [[noreturn]] void fail(const std::string& message) const { throw Error(place, message); }
};
using Attributes = std::map<std::string, Attribute, std::less<>>;

struct Element {
  std::string tag;
  Place place;
  Attributes attributes;
  std::string text;
  std::vector<Element> children;
  Place usedAt;  // where the layout uses the component that this came out of, if it did
};

// Runs `work`, and adds to its error where the component at fault was used.
auto blaming(const Place& usedAt, const auto& work) {
  try {
    return work();
  } catch (const Error& error) {
    if (usedAt.file.empty()) throw;
    throw Error({},
                std::string(error.what()) + " (in the component used at " + usedAt.text() + ")");
  }
}

// Reads an element's attributes by their types, and knows which ones nobody asked for.
class AttributeReader {
 public:
  AttributeReader(const Element& element, Notation& notation);

  std::optional<Attribute> take(std::string_view name);
  std::string text(std::string_view name, std::string fallback = {});
  float number(std::string_view name, float fallback);
  int integer(std::string_view name, int fallback);
  std::pair<float, float> pair(std::string_view name, std::pair<float, float> fallback);
  bool flag(std::string_view name, bool fallback);
  // "#rrggbb" or "#rgb", as 0xrrggbb.
  std::optional<std::uint32_t> color(std::string_view name);
  // One of `words`, which stand for the enumerators in their order.
  template <class Enum>
  Enum choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) {
    const auto attribute = take(name);
    return attribute ? Enum(indexOf(*attribute, words)) : fallback;
  }

  // Stops the bake at an attribute that was never read.
  void finish() const;

 private:
  static int indexOf(const Attribute& attribute, std::initializer_list<std::string_view> words);

  std::string tag_;
  Attributes unread_;
  Notation& notation_;
};

std::vector<std::string> wordsOf(const std::string& text);

}  // namespace bake::layouts
