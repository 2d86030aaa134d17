/*
 * Turns the text of attributes into typed values and catches attributes that nothing reads. An
 * AttributeReader starts with a copy of an element's attributes. The typed readers go through
 * take(), which removes what it returns, so whatever is left when finish() runs was never asked
 * for. An optional attribute must therefore be read before finish(), even where its value turns
 * out not to matter. Numbers and flags are evaluated at the moment of reading, with the names
 * stored beside the text.
 */
#include "bake/layouts/Element.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace bake::layouts {

std::vector<double> Attribute::numbers(Notation& notation, std::size_t count) const {
  constexpr double Largest = 1e9;
  // The brackets make a list of the text, so "3, 4" is evaluated as [3, 4]. A lone expression may
  // itself yield a list, and is then unwrapped: if `area` holds [3, 4], "[area]" gives a list of
  // one list, whose front is [3, 4].
  const Value list = notation.evaluate("[" + text + "]", place, *names);
  const bool single = list.list().size() == 1;
  std::vector<double> values = (single ? list.list().front() : list).at(place).numbers(count);
  for (const double value : values) {
    // The comparison is negated so that NaN, for which it is false, fails as well as numbers
    // beyond the limit on either side.
    if (!(std::abs(value) <= Largest)) fail(fmt::format("\"{}\" is out of range", text));
  }
  return values;
}

AttributeReader::AttributeReader(const Element& element, Notation& notation)
    : tag_(element.tag), unread_(element.attributes), notation_(notation) {}

// An empty attribute counts as missing, so that a component can hand on a parameter left blank.
std::optional<Attribute> AttributeReader::take(std::string_view name) {
  const auto found = unread_.find(name);
  if (found == unread_.end()) return std::nullopt;
  // Extracted before the test for empty text, so that a blank attribute counts as read and
  // finish() doesn't stop at it.
  Attribute attribute = std::move(unread_.extract(found).mapped());
  if (attribute.text.empty()) return std::nullopt;
  return attribute;
}

std::string AttributeReader::text(std::string_view name, std::string fallback) {
  const auto attribute = take(name);
  if (attribute) return attribute->text;
  return fallback;
}

float AttributeReader::number(std::string_view name, float fallback) {
  const auto attribute = take(name);
  return attribute ? float(attribute->numbers(notation_, 1)[0]) : fallback;
}

int AttributeReader::integer(std::string_view name, int fallback) {
  const auto attribute = take(name);
  return attribute ? Value(attribute->numbers(notation_, 1)[0], attribute->place).integer()
                   : fallback;
}

std::pair<float, float> AttributeReader::pair(std::string_view name,
                                              std::pair<float, float> fallback) {
  const auto attribute = take(name);
  if (!attribute) return fallback;
  const std::vector<double> values = attribute->numbers(notation_, 2);
  return {float(values[0]), float(values[1])};
}

bool AttributeReader::flag(std::string_view name, bool fallback) {
  const auto attribute = take(name);
  if (!attribute) return fallback;
  return notation_.evaluate(attribute->text, attribute->place, *attribute->names).truthy();
}

std::optional<std::uint32_t> AttributeReader::color(std::string_view name) {
  const auto attribute = take(name);
  if (!attribute) return std::nullopt;
  std::string digits;
  // Four characters mean the short form, whose digits are doubled: "#4a2" gives "44aa22", while
  // "#4a2a1a" is copied as it is. substr(1) can't throw, since take() returns no empty text.
  for (const char digit : attribute->text.substr(1)) {
    digits.append(attribute->text.size() == 4 ? 2 : 1, digit);
  }
  std::uint32_t rgb = 0;
  const char* end = digits.data() + digits.size();
  // The length alone would let "#12345g" pass: from_chars stops at the g, short of the end.
  if (attribute->text[0] != '#' || digits.size() != 6 ||
      std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
    attribute->fail(fmt::format("\"{}\" is not a colour like #4a2a1a", attribute->text));
  }
  return rgb;
}

void AttributeReader::finish() const {
  if (unread_.empty()) return;
  const auto& [name, attribute] = *unread_.begin();
  attribute.fail(fmt::format("<{}> has no attribute \"{}\"", tag_, name));
}

int AttributeReader::indexOf(const Attribute& attribute,
                             std::initializer_list<std::string_view> words) {
  const auto found = std::ranges::find(words, attribute.text);
  if (found == words.end()) {
    attribute.fail(fmt::format("\"{}\" is not one of {}", attribute.text, fmt::join(words, ", ")));
  }
  return int(found - words.begin());
}

std::vector<std::string> wordsOf(const std::string& text) {
  // Splits at runs of whitespace, so empty or blank text gives no words.
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace bake::layouts
