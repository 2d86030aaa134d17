// What the notation's operators and built-in functions do.
#pragma once

#include <span>

#include "bake/notation/Scope.h"

namespace bake {

struct Operator {
  std::string_view symbol;
  int precedence;  // the higher binds tighter
  Value (*apply)(const Value& left, const Value& right, const Place& place);
  // For those that may not need their right side.
  bool (*leftDecides)(const Value& left) = nullptr;
};

// A symbol comes before any that it starts with.
std::span<const Operator> binaryOperators();

// `container[key]`, or none.
const Value* elementOf(const Value& container, const Value& key);
List numbersBetween(int first, int last, const Place& place);
bool isLess(const Value& left, const Value& right);

void defineBuiltIns(Definitions& definitions);

}  // namespace bake
