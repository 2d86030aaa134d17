/*
 * Defines the functions that expressions can call, such as clamp, map and random. A table gives
 * each one a name, the number of arguments it takes and the code to run. defineBuiltIns wraps
 * every entry in a check of that number, which is why the functions index their arguments without
 * looking at the size, except for optional ones. The wrapper also gives the arguments the place of
 * the call, so that errors point there, and fills in the place of a result that has none.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/Color.h"
#include "bake/Hash.h"
#include "bake/notation/Operators.h"
#include "bake/notation/Scanner.h"

namespace bake {
namespace {

using Arguments = const List&;
using At = const Place&;

constexpr double Degree = std::numbers::pi / 180;
constexpr std::size_t Many = 1000;

// Negative decimals round to tens, hundreds and so on: 1234 with -2 gives round(12.34) * 100 =
// 1200. The unit is a whole power of ten in both cases, because a fraction such as 0.01 has no
// exact double.
double rounded(double number, int decimals) {
  const double unit = std::pow(10.0, std::abs(decimals));
  return decimals >= 0 ? std::round(number * unit) / unit : std::round(number / unit) * unit;
}

// Right angles give exact results.
double sine(double degrees) { return rounded(std::sin(degrees * Degree), 14); }

// Keeps no state: the number follows from the seeds alone, each hashed on top of those before it.
// The shift leaves 53 bits, as many as a double holds exactly, and scaling by 2^-53 puts the
// result from 0 up to, but not including, 1.
double randomOf(std::span<const Value> seeds) {
  std::uint64_t hash = 0;
  for (const Value& seed : seeds) hash = hashOf(seed.text(), hash);
  return std::ldexp(double(hash >> 11), -53);
}

// Of several values, or of one list.
template <bool Largest>
Value extreme(Arguments arguments, At at) {
  const List& values = arguments.size() == 1 ? arguments[0].list() : arguments;
  // Only a list passed as the single argument can be empty here. std::ranges::max and min have
  // undefined behaviour on an empty range.
  if (values.empty()) throw Error(at, "the list is empty");
  return Largest ? std::ranges::max(values, isLess) : std::ranges::min(values, isLess);
}

// Splits UTF-8 text. Bytes of the form 10xxxxxx continue a character, so the two bytes of "é" stay
// together. In the loop's step, end++ hands over the next start and leaves `end` one past it,
// ready to skip that character's continuation bytes.
List charactersOf(const std::string& text, At at) {
  List characters;
  for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
    while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
    characters.emplace_back(text.substr(start, end - start), at);
  }
  return characters;
}

std::string joined(const List& parts, const std::string& between) {
  std::string text;
  for (const Value& part : parts) {
    // Comparing addresses singles out the first part even when a later one has an equal value.
    if (&part != parts.data()) text += between;
    part.appendTo(text);
  }
  return text;
}

List splitAt(const std::string& text, const std::string& separator, At at) {
  // An empty separator would be found at every start without moving it on, and the loop below
  // would never end.
  if (separator.empty()) return charactersOf(text, at);
  List parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // For the last part `end` is npos, and the huge length makes substr take all that is left. A
    // text that ends with the separator gets an empty last part: "a,b," gives "a", "b" and "".
    parts.emplace_back(text.substr(start, end - start), at);
    if (end == std::string::npos) return parts;
    start = end + separator.size();
  }
}

// Negative bounds count from the end, and text is cut by characters rather than bytes. For
// slice("hello", -3, -1) the size is 5, so the bounds are 2 and 4 and the result is "ll". Bounds
// outside the list are clamped, and an end before the start gives an empty result.
Value slice(Arguments a, At at) {
  const List whole = a[0].isString() ? charactersOf(a[0].string(), at) : a[0].list();
  const int size = int(whole.size());
  const auto bound = [&](int index) {
    return std::clamp(index < 0 ? index + size : index, 0, size);
  };
  const int from = bound(a[1].integer());
  const int to = std::max(from, a.size() > 2 ? bound(a[2].integer()) : size);
  const List part(whole.begin() + from, whole.begin() + to);
  return a[0].isString() ? Value(joined(part, "")) : Value(part);
}

Value length(Arguments a, At at) {
  // Counts characters, not bytes: "né" takes three bytes in UTF-8 but has length 2.
  if (a[0].isString()) return double(charactersOf(a[0].string(), at).size());
  return double(a[0].isObject() ? a[0].members().size() : a[0].list().size());
}

Value sum(Arguments a, At) {
  double total = 0;
  for (const Value& element : a[0].list()) total += element.number();
  return total;
}

// Opens one level only: [1, [2, [3]]] becomes [1, 2, [3]].
Value flatten(Arguments a, At) {
  List flat;
  for (const Value& part : a[0].list()) {
    if (part.isList()) {
      flat.insert(flat.end(), part.list().begin(), part.list().end());
    } else {
      flat.push_back(part);
    }
  }
  return flat;
}

template <bool Keys>
Value column(Arguments a, At) {
  List column;
  for (const auto& [key, value] : a[0].members()) {
    column.push_back(Keys ? Value(key, value.place()) : value);
  }
  return column;
}

// Gives the first match, counted from 0, or -1 if there is none.
Value indexOf(Arguments a, At) {
  const auto found = std::ranges::find(a[0].list(), a[1]);
  return found == a[0].list().end() ? -1 : int(found - a[0].list().begin());
}

Value map(Arguments a, At at) {
  List results;
  for (const Value& element : a[0].list()) results.push_back(a[1].function()({element}, at));
  return results;
}

Value filter(Arguments a, At at) {
  List kept;
  for (const Value& element : a[0].list()) {
    if (a[1].function()({element}, at).truthy()) kept.push_back(element);
  }
  return kept;
}

// The whole list is filtered first, so the function also runs on the elements after the match.
// Without a match the result is a default Value.
Value find(Arguments a, At at) {
  const Value kept = filter(a, at);
  return kept.list().empty() ? Value() : kept.list().front();
}

Value sort(Arguments a, At at) {
  List sorted = a[0].list();
  // The optional function gives the value to sort by, and elements that compare equal keep their
  // order.
  std::ranges::stable_sort(sorted, isLess, [&](const Value& element) {
    return a.size() > 1 ? a[1].function()({element}, at) : element;
  });
  return sorted;
}

Value pick(Arguments a, At at) {
  const List& choices = a[0].list();
  if (choices.empty()) throw Error(at, "the list is empty");
  // The arguments after the list are the seeds, so the same seeds pick the same position. As the
  // random number stays below 1, the index stays in the list: 0.99 with three elements gives 2.97,
  // cut to 2.
  return choices[std::size_t(randomOf(std::span(a).subspan(1)) * double(choices.size()))];
}

Value number(Arguments a, At at) {
  Scanner scanner(a[0].string(), at);
  const double sign = scanner.accept("-") ? -1 : 1;
  const auto number = scanner.acceptNumber();
  // Anything left after the number is an error, rather than being ignored as std::atof would do.
  if (!number || !scanner.atEnd()) throw Error(at, "\"" + a[0].string() + "\" is not a number");
  return sign * *number;
}

template <int (*Convert)(int)>
Value changeCase(Arguments a, At) {
  std::string text = a[0].string();
  // The cast to an unsigned byte is needed because toupper and tolower are undefined for negative
  // values other than EOF, and a plain char may be negative.
  for (char& c : text) c = char(Convert(std::uint8_t(c)));
  return text;
}

Value mix(Arguments a, At) {
  const auto from = colorOf(a[0]);
  const auto to = colorOf(a[1]);
  std::string color = "#";
  for (std::size_t i = 0; i < from.size(); ++i) {
    // The third argument may lie outside 0 to 1: going from 200 towards 100 by -1 gives 300. The
    // clamp brings it back to 255, so that each channel takes exactly two hex digits.
    const double channel = std::clamp(std::lerp(from[i], to[i], a[2].number()), 0.0, 255.0);
    color += fmt::format("{:02x}", std::lround(channel));
  }
  return color;
}

template <double (*Compute)(double)>
Value arithmetic(Arguments a, At at) {
  return {Compute(a[0].number()), at};
}

struct BuiltIn {
  const char* name;
  std::size_t fewest;  // arguments
  std::size_t most;
  Value (*call)(Arguments, At);
};

constexpr BuiltIn BuiltIns[] = {
    {"floor", 1, 1, arithmetic<std::floor>},
    {"ceil", 1, 1, arithmetic<std::ceil>},
    {"abs", 1, 1, arithmetic<std::fabs>},
    {"sqrt", 1, 1, arithmetic<std::sqrt>},
    {"exp", 1, 1, arithmetic<std::exp>},
    {"log", 1, 1, arithmetic<std::log>},
    {"log10", 1, 1, arithmetic<std::log10>},
    {"sin", 1, 1, arithmetic<sine>},
    {"cos", 1, 1, [](Arguments a, At at) { return Value(sine(a[0].number() + 90), at); }},
    {"atan2", 2, 2,
     [](Arguments a, At) { return Value(std::atan2(a[0].number(), a[1].number()) / Degree); }},
    {"pow", 2, 2,
     [](Arguments a, At at) { return Value(std::pow(a[0].number(), a[1].number()), at); }},
    {"min", 1, Many, extreme<false>},
    {"max", 1, Many, extreme<true>},
    {"clamp", 3, 3,
     [](Arguments a, At) {
       // The upper bound is applied last and wins if the bounds are crossed: clamp(5, 8, 3) gives
       // 3, where std::clamp would be undefined.
       return Value(std::min(std::max(a[0].number(), a[1].number()), a[2].number()));
     }},
    {"lerp", 3, 3,
     [](Arguments a, At at) {
       return Value(std::lerp(a[0].number(), a[1].number(), a[2].number()), at);
     }},
    {"round", 1, 2,
     [](Arguments a, At at) {
       return Value(rounded(a[0].number(), a.size() > 1 ? a[1].integer() : 0), at);
     }},
    {"digits", 2, 2,
     [](Arguments a, At at) {
       // Counts significant digits. The scientific form has one digit before the point, hence the
       // - 1: 1234.5 to 2 digits prints as "1.2e+03" and is read back as 1200.
       const int decimals = std::clamp(a[1].integer(), 1, 17) - 1;
       return Value(std::atof(fmt::format("{:.{}e}", a[0].number(), decimals).c_str()), at);
     }},
    {"random", 1, Many, [](Arguments a, At) { return Value(randomOf(a)); }},
    {"pick", 2, Many, pick},
    {"len", 1, 1, length},
    {"sum", 1, 1, sum},
    {"reverse", 1, 1,
     [](Arguments a, At) { return Value(List(a[0].list().rbegin(), a[0].list().rend())); }},
    {"flatten", 1, 1, flatten},
    {"keys", 1, 1, column<true>},
    {"values", 1, 1, column<false>},
    {"range", 1, 1,
     [](Arguments a, At at) { return Value(numbersBetween(0, a[0].integer() - 1, at)); }},
    {"slice", 2, 3, slice},
    {"indexOf", 2, 2, indexOf},
    {"map", 2, 2, map},
    {"filter", 2, 2, filter},
    {"find", 2, 2, find},
    {"sort", 1, 2, sort},
    {"str", 1, 1, [](Arguments a, At) { return Value(a[0].text()); }},
    {"num", 1, 1, number},
    {"join", 1, 2,
     [](Arguments a, At) { return Value(joined(a[0].list(), a.size() > 1 ? a[1].string() : "")); }},
    {"split", 2, 2,
     [](Arguments a, At at) { return Value(splitAt(a[0].string(), a[1].string(), at)); }},
    {"chars", 1, 1, [](Arguments a, At at) { return Value(charactersOf(a[0].string(), at)); }},
    {"upper", 1, 1, changeCase<std::toupper>},
    {"lower", 1, 1, changeCase<std::tolower>},
    {"replace", 3, 3,
     [](Arguments a, At at) {
       // Splitting and joining means that the replacement is not searched again. An empty pattern
       // puts the replacement between the characters.
       return Value(joined(splitAt(a[0].string(), a[1].string(), at), a[2].text()));
     }},
    {"mix", 3, 3, mix},
    {"type", 1, 1, [](Arguments a, At) { return Value(std::string(a[0].typeName())); }},
    {"error", 1, 1, [](Arguments a, At at) -> Value { throw Error(at, a[0].text()); }},
};

}  // namespace

void defineBuiltIns(Definitions& definitions) {
  for (const BuiltIn& builtIn : BuiltIns) {
    // Holding the entry by reference is enough, because the table lives as long as the program.
    const Function call = [&builtIn](Arguments arguments, At at) {
      if (arguments.size() < builtIn.fewest || arguments.size() > builtIn.most) {
        throw Error(at,
                    fmt::format("{} doesn't take {} arguments", builtIn.name, arguments.size()));
      }
      List blamed;  // a wrong argument is the call's fault, wherever the value came from
      for (const Value& argument : arguments) blamed.push_back(argument.at(at));
      const Value result = builtIn.call(blamed, at);
      // A result that already has a place keeps it; one made without any gets the place of the
      // call.
      return result.place().file.empty() ? result.at(at) : result;
    };
    definitions.define(builtIn.name, [call] { return Value(call); }, {});
  }
}

}  // namespace bake
