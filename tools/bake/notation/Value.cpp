/*
 * Holds one value of the notation and converts it on request. Scalars sit in the variant itself,
 * the rest behind shared pointers to const data, so copies share their content and can't change
 * each other's. The typed accessors go through expect(), which fails with the value's own place,
 * and the keyed ones build on find(), where null counts as missing. text() writes a string bare,
 * but hands lists and objects to json(), which quotes the strings inside them.
 */
#include "bake/notation/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {
namespace {

// In the order of Type and of the variant's alternatives, because the variant's index picks the
// name.
constexpr std::string_view TypeNames[] = {"null", "bool",   "number",  "string",
                                          "list", "object", "function"};

// Fifteen digits hide the noise of binary fractions; whole numbers stay whole while they are exact.
std::string numberText(double number) {
  // This is 2 to the 53rd, up to which a double holds every whole number. So 3.0 gives "3", and
  // 0.1 + 0.2 gives "0.3" by way of the fifteen digits.
  constexpr double LargestExact = 9007199254740992.0;
  if (number == std::floor(number) && std::abs(number) <= LargestExact) {
    return fmt::format("{}", std::int64_t(number));
  }
  return fmt::format("{:.15g}", number);
}

void appendQuoted(std::string& json, const std::string& text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      (json += '\\') += c;
    } else if (std::uint8_t(c) < ' ') {
      json += c == '\n' ? "\\n" : fmt::format("\\u{:04x}", int(c));
    } else {
      json += c;
    }
  }
  json += '"';
}

// The rows of a table each get a line, so that it can be searched and compared.
void appendJson(std::string& json, const Value& value, int depth) {
  if (value.isString()) {
    appendQuoted(json, value.string());
  } else if (value.isList()) {
    json += '[';
    for (const Value& element : value.list()) {
      // The first element is known by its address, so no comma goes before it.
      if (&element != value.list().data()) json += ',';
      // Rows get their own line in a list at the root (depth 0) or one that is a member of the
      // root object (depth 1). Deeper lists stay on the line of their row.
      if (depth < 2 && element.isObject()) json += '\n';
      appendJson(json, element, depth + 1);
    }
    json += ']';
  } else if (value.isObject()) {
    json += '{';
    for (const auto& member : value.members()) {
      if (&member != value.members().data()) json += ',';
      appendQuoted(json, member.first);
      json += ':';
      appendJson(json, member.second, depth + 1);
    }
    json += '}';
  } else {
    // Null, booleans and numbers read the same in JSON as in text. A function throws here.
    json += value.text();
  }
}

}  // namespace

Value::Value(bool flag, Place place) : data_(flag), place_(place) {}
Value::Value(double number, Place place) : data_(number), place_(place) {
  // Numbers are checked on the way in, so an overflow or a division by zero is reported at the
  // place of the result, and text() needs no case for infinity.
  if (!std::isfinite(number)) fail("the result is not a finite number");
}
Value::Value(std::string text, Place place)
    : data_(std::make_shared<const std::string>(std::move(text))), place_(place) {}
Value::Value(List list, Place place)
    : data_(std::make_shared<const List>(std::move(list))), place_(place) {}
Value::Value(Members members, Place place)
    : data_(std::make_shared<const Members>(std::move(members))), place_(place) {}
Value::Value(Function function, Place place)
    : data_(std::make_shared<const Function>(std::move(function))), place_(place) {}

std::string_view Value::typeName() const { return TypeNames[data_.index()]; }

// Changes the place of this value alone: its elements and members are shared with the original and
// keep theirs.
Value Value::at(Place place) const {
  Value moved = *this;
  moved.place_ = place;
  return moved;
}

void Value::fail(const std::string& message) const { throw Error(place_, message); }

void Value::expect(Type wanted) const {
  if (type() != wanted) {
    fail(fmt::format("expected {}, found {}", TypeNames[std::size_t(wanted)], typeName()));
  }
}

// Null, false, 0 and the empty string are false. Lists and objects are true even when empty.
bool Value::truthy() const {
  if (type() == Type::Bool) return std::get<bool>(data_);
  if (isNumber()) return number() != 0;
  if (isString()) return !string().empty();
  return !isNull();
}

double Value::number() const {
  expect(Type::Number);
  return std::get<double>(data_);
}

int Value::integer() const {
  // The range is checked before the conversion, which is undefined for a double that doesn't fit.
  // The test is symmetrical, so the lowest int, -2147483648, is refused too.
  if (number() != std::floor(number()) || std::abs(number()) > std::numeric_limits<int>::max()) {
    fail("expected a whole number, found " + text());
  }
  return int(number());
}

const std::string& Value::string() const {
  expect(Type::String);
  return *std::get<Shared<std::string>>(data_);
}

const List& Value::list() const {
  expect(Type::List);
  return *std::get<Shared<List>>(data_);
}

const Members& Value::members() const {
  expect(Type::Object);
  return *std::get<Shared<Members>>(data_);
}

const Function& Value::function() const {
  expect(Type::Function);
  return *std::get<Shared<Function>>(data_);
}

std::vector<double> Value::numbers(std::size_t count) const {
  // With a count of 2, the number 3 gives {3, 3}. Anything that is neither a number nor a list
  // fails in list().
  if (isNumber()) return std::vector<double>(count, number());
  if (list().size() != count) fail(fmt::format("expected {} numbers", count));
  std::vector<double> numbers;
  for (const Value& element : list()) numbers.push_back(element.number());
  return numbers;
}

const Value* Value::find(std::string_view key) const {
  for (const auto& [name, value] : members()) {
    // Writing null thus brings back the fallback. The pointer leads into the shared members and
    // holds as long as a value keeps them.
    if (name == key) return value.isNull() ? nullptr : &value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* member = find(key);
  // A missing member has no place of its own, so the error names that of the object.
  if (!member) fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

double Value::number(std::string_view key, double fallback) const {
  const Value* member = find(key);
  // The fallback stands in for a missing or null member; one of the wrong type still throws.
  return member ? member->number() : fallback;
}

std::string Value::string(std::string_view key, std::string fallback) const {
  if (const Value* member = find(key)) return member->string();
  return fallback;
}

bool Value::flag(std::string_view key) const {
  const Value* member = find(key);
  return member && member->truthy();
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : members()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      // Fails on the member's value, so that the error points at the misspelt entry rather than at
      // the start of the object.
      value.fail(fmt::format("\"{}\" is none of: {}", key, fmt::join(keys, " ")));
    }
  }
}

std::string Value::text() const {
  switch (type()) {
    case Type::Null:
      return "null";
    case Type::Bool:
      return truthy() ? "true" : "false";
    case Type::Number:
      return numberText(number());
    case Type::String:
      return string();
    case Type::Function:
      fail("a function can't be written out; call it");
    default:
      return json();
  }
}

std::string Value::json() const {
  std::string json;
  appendJson(json, *this, 0);
  return json;
}

bool Value::operator==(const Value& other) const {
  if (type() != other.type()) return false;
  if (isString()) return string() == other.string();
  if (isList()) return list() == other.list();
  // The order of members doesn't count, while that of list elements does. Places are never
  // compared.
  if (isObject()) return std::ranges::is_permutation(members(), other.members());
  // Functions compare by pointer here: two are equal when they are copies of the same one.
  return data_ == other.data_;
}

// A replaced member keeps its position, so overriding a default doesn't reorder the output.
void setMember(Members& members, const std::string& key, Value value) {
  const auto member = std::ranges::find(members, key, &Members::value_type::first);
  if (member == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    member->second = std::move(value);
  }
}

}  // namespace bake
