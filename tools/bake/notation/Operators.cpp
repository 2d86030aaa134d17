/*
 * Gives the binary operators as a table that the parser searches from front to back, together with
 * the value operations behind them. An operator either has just `apply`, which gets both sides
 * evaluated, or also `leftDecides`, which is asked first and can make the right side unnecessary.
 */
#include "bake/notation/Operators.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Operand = const Value&;
using At = const Place&;

Value add(Operand left, Operand right, At place) {
  // Tested before the left type is looked at, so one string on either side is enough to join as
  // text.
  if (left.isString() || right.isString()) return {left.text() + right.text(), place};
  if (left.isList()) {
    List joined = left.list();
    joined.insert(joined.end(), right.list().begin(), right.list().end());
    return {std::move(joined), place};
  }
  if (left.isObject()) {
    Members merged = left.members();
    for (const auto& [key, value] : right.members()) setMember(merged, key, value);
    return {std::move(merged), place};
  }
  return {left.number() + right.number(), place};
}

// Looks for a substring in a string, a key in an object or an equal element in a list. A key whose
// member is null still counts, since just the pointer is tested.
Value contains(Operand part, Operand whole, At place) {
  if (whole.isString()) return {whole.string().find(part.string()) != std::string::npos, place};
  if (whole.isObject()) return {elementOf(whole, part) != nullptr, place};
  return {std::ranges::find(whole.list(), part) != whole.list().end(), place};
}

// Never negative for a positive divisor, so that it can wrap an index.
Value remainder(Operand left, Operand right, At place) {
  // fmod takes the sign of its left side: for -1 % 5 it gives -1, and adding 5 makes that 4.
  const double rest = std::fmod(left.number(), right.number());
  return {rest < 0 ? rest + std::abs(right.number()) : rest, place};
}

// Applied once `leftDecides` has said no, when the right side is the answer. So `a || b` yields
// one of its operands and not a boolean.
Value rightSide(Operand, Operand right, At) { return right; }

// The first match wins: with `<` ahead of `<=`, `a <= b` would be read as `<` with a stray `=`
// after it.
constexpr Operator Operators[] = {
    {"??", 1, rightSide, [](Operand a) { return !a.isNull(); }},
    {"||", 2, rightSide, [](Operand a) { return a.truthy(); }},
    {"&&", 3, rightSide, [](Operand a) { return !a.truthy(); }},
    {"==", 4, [](Operand a, Operand b, At at) { return Value(a == b, at); }},
    {"!=", 4, [](Operand a, Operand b, At at) { return Value(a != b, at); }},
    {"<=", 4, [](Operand a, Operand b, At at) { return Value(!isLess(b, a), at); }},
    {">=", 4, [](Operand a, Operand b, At at) { return Value(!isLess(a, b), at); }},
    {"<", 4, [](Operand a, Operand b, At at) { return Value(isLess(a, b), at); }},
    {">", 4, [](Operand a, Operand b, At at) { return Value(isLess(b, a), at); }},
    {"in", 4, contains},
    {"..", 5,
     [](Operand a, Operand b, At at) {
       return Value(numbersBetween(a.integer(), b.integer(), at), at);
     }},
    {"+", 6, add},
    {"-", 6, [](Operand a, Operand b, At at) { return Value(a.number() - b.number(), at); }},
    {"*", 7, [](Operand a, Operand b, At at) { return Value(a.number() * b.number(), at); }},
    {"/", 7, [](Operand a, Operand b, At at) { return Value(a.number() / b.number(), at); }},
    {"%", 7, remainder},
};

}  // namespace

std::span<const Operator> binaryOperators() { return Operators; }

const Value* elementOf(const Value& container, const Value& key) {
  if (container.isList()) {
    const auto size = std::ssize(container.list());
    // A negative index counts from the end: with three elements, -1 becomes 2, while -4 becomes -1
    // and finds nothing.
    const auto index = key.integer() < 0 ? key.integer() + size : key.integer();
    return index >= 0 && index < size ? &container.list()[std::size_t(index)] : nullptr;
  }
  const Members& members = container.members();
  const auto member = std::ranges::find(members, key.text(), &Members::value_type::first);
  return member == members.end() ? nullptr : &member->second;
}

// Both ends are included: 2 and 4 give 2, 3, 4. A first above the last gives an empty list.
List numbersBetween(int first, int last, const Place& place) {
  constexpr double Longest = 1e6;
  // Subtracted as doubles, because two ints far apart could overflow. The loop counts in a double
  // too, so it can step past the largest int and end.
  if (double(last) - first > Longest) throw Error(place, "this range is too long");
  List numbers;
  for (double number = first; number <= last; ++number) numbers.emplace_back(number, place);
  return numbers;
}

// The operand passed first picks between text and number order. `>` and `<=` pass theirs swapped,
// so there the right operand picks.
bool isLess(const Value& left, const Value& right) {
  return left.isString() ? left.string() < right.string() : left.number() < right.number();
}

}  // namespace bake
