// A value of the content notation. It remembers where it was written, so that whoever finds it
// wrong can say so with file and line: every accessor throws an Error on the wrong type.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "bake/Error.h"

namespace bake {

class Value;
using List = std::vector<Value>;
using Members = std::vector<std::pair<std::string, Value>>;  // in the order written
using Function = std::function<Value(const List& arguments, const Place& call)>;

class Value {
 public:
  enum class Type { Null, Bool, Number, String, List, Object, Function };

  Value() = default;
  Value(bool flag, Place place = {});
  Value(double number, Place place = {});
  Value(int number, Place place = {}) : Value(double(number), place) {}
  Value(std::string text, Place place = {});
  Value(const char* text, Place place = {}) : Value(std::string(text), place) {}
  Value(List list, Place place = {});
  Value(Members members, Place place = {});
  Value(Function function, Place place = {});

  Type type() const { return Type(data_.index()); }
  std::string_view typeName() const;
  bool isNull() const { return type() == Type::Null; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isList() const { return type() == Type::List; }
  bool isObject() const { return type() == Type::Object; }

  const Place& place() const { return place_; }
  Value at(Place place) const;
  [[noreturn]] void fail(const std::string& message) const;

  bool truthy() const;
  double number() const;
  int integer() const;
  const std::string& string() const;
  const List& list() const;
  const Members& members() const;
  const Function& function() const;
  // A list of exactly `count` numbers; one plain number stands for all of them.
  std::vector<double> numbers(std::size_t count) const;

  // Members of an object.
  const Value* find(std::string_view key) const;  // none when missing or null
  const Value& operator[](std::string_view key) const;
  double number(std::string_view key, double fallback) const;
  std::string string(std::string_view key, std::string fallback) const;
  bool flag(std::string_view key) const;
  // Catches misspelt members.
  void allowOnly(std::initializer_list<std::string_view> keys) const;

  // As it appears inside a string.
  std::string text() const;
  void appendTo(std::string& out) const { isString() ? out += string() : out += text(); }
  std::string json() const;
  bool operator==(const Value& other) const;

 private:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  void expect(Type type) const;

  std::variant<std::monostate, bool, double, Shared<std::string>, Shared<List>, Shared<Members>,
               Shared<Function>>
      data_;
  Place place_;
};

// Replaces the member, or appends it.
void setMember(Members& members, const std::string& key, Value value);

}  // namespace bake
