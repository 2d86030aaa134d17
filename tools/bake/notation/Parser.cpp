/*
 * A recursive descent parser: each method takes its piece of text from the one scanner and returns
 * a closure that does the work later, against a Scope. Syntax errors therefore appear while
 * parsing, and errors about values when the closures run. Blocks append statements, clauses run a
 * body zero or more times, and expressions return a Value. Scanner calls have to stay in text
 * order and outside the closures' bodies, which may run many times and after the parser is gone.
 */
#include "bake/notation/Parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "bake/notation/Operators.h"

namespace bake {
namespace {

// Stops endless recursion, in the text or in its evaluation, before the stack does.
class Nesting {
 public:
  explicit Nesting(const Place& place) {
    // Thrown before the count goes up: a constructor that throws gets no destructor call, so the
    // count would never come down again.
    if (depth_ >= Deepest) throw Error(place, "nested too deeply");
    ++depth_;
  }
  ~Nesting() { --depth_; }

  // Whether a failure here is near enough to the surface for its caller to be worth naming.
  static bool shallow() { return depth_ <= 4; }

 private:
  static constexpr int Deepest = 200;
  // One count per thread, raised by nested statements and operands while parsing and by function
  // calls while evaluating.
  static inline thread_local int depth_ = 0;
};

Expression constant(Value value) {
  return [value = std::move(value)](const Scope&) { return value; };
}

struct Parameter {
  std::string name;
  // Empty when the parameter has no default, which makes its argument required.
  Expression fallback;
};

// Binds from left to right, so a default can use the parameters before it: `fn(a, b = a + 1)`
// called with 2 gives b the value 3. An explicit null counts as an argument and doesn't bring in
// the default.
Scope bindArguments(Scope scope, const std::vector<Parameter>& parameters, const List& arguments,
                    const Place& call) {
  if (arguments.size() > parameters.size()) throw Error(call, "too many arguments");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const auto& [name, fallback] = parameters[i];
    if (i >= arguments.size() && !fallback) throw Error(call, "no argument for " + name);
    scope = scope.with(name, i < arguments.size() ? arguments[i] : fallback(scope));
  }
  return scope;
}

}  // namespace

Parser::Block Parser::file(Definitions& own, Definitions& shared) {
  std::vector<Block> blocks;
  while (!scanner_.atEnd()) {
    const Place place = scanner_.place();
    // `shared` stands in place of `let`, not before it. At this level a `let` defines a name for
    // the file and is not read as a clause.
    const bool isShared = scanner_.acceptWord("shared");
    if (isShared || scanner_.acceptWord("let")) {
      // Passed on as a function, not a value, so it may refer to names defined further down. Even
      // a shared one is evaluated in the scope of its own file and can use that file's private
      // names; `own` is held by reference and must outlive it.
      const Binding defined = binding();
      (isShared ? shared : own)
          .define(
              defined.name, [&own, value = defined.value] { return value(Scope(own)); }, place);
    } else {
      blocks.push_back(statement());
    }
  }
  return [blocks](const Scope& scope, std::vector<Statement>& statements) {
    for (const Block& block : blocks) block(scope, statements);
  };
}

Expression Parser::wholeExpression() {
  Expression whole = expression();
  if (!scanner_.atEnd()) scanner_.unexpected("the end of the expression");
  return whole;
}

Expression Parser::wholeTemplate() { return string(""); }

Parser::Block Parser::statement() {
  const Place place = scanner_.place();
  const Nesting nesting(place);
  if (scanner_.accept("{")) return block();
  // An empty Clause means that no clause word was there and nothing was taken, so the text can
  // still be a plain statement.
  if (const Clause head = clause()) {
    // An initializer in a capture list runs when the lambda is made: `statement()` reads the text
    // once, here, while the body runs for each pass of the clause. Many closures below parse their
    // last part this way.
    return [head, body = statement()](const Scope& scope, std::vector<Statement>& statements) {
      head(scope, [&](const Scope& inner) { body(inner, statements); });
    };
  }
  if (scanner_.nextWord().empty()) scanner_.unexpected("a statement");
  const std::string kind = scanner_.word();
  // The name is an expression as well: a bare word is looked up like a variable, and a literal
  // name needs quotes.
  const Expression name = expression();
  scanner_.expect(":");
  return [=, value = expression()](const Scope& scope, std::vector<Statement>& statements) {
    statements.push_back({kind, name(scope).at(place), value(scope), place});
  };
}

// The rest of a block: a `let` in it holds up to the closing brace.
Parser::Block Parser::block() {
  if (scanner_.accept("}")) return [](const Scope&, std::vector<Statement>&) {};
  // Taken before `statement()` could read it as a clause, which would limit the name to the next
  // statement.
  if (scanner_.acceptWord("let")) {
    const Binding local = binding();
    return [local, rest = block()](const Scope& scope, std::vector<Statement>& statements) {
      rest(scope.with(local.name, local.value(scope)), statements);
    };
  }
  const Block first = statement();
  return [first, rest = block()](const Scope& scope, std::vector<Statement>& statements) {
    first(scope, statements);
    rest(scope, statements);
  };
}

Parser::Binding Parser::binding() {
  std::string name = scanner_.word();
  // `twice(x) = x * 2` is short for `twice = fn(x) x * 2`.
  if (scanner_.accept("(")) return {std::move(name), function("=")};
  scanner_.expect("=");
  return {std::move(name), expression()};
}

// Any number of clauses, each inside the one before.
Parser::Clause Parser::clauses() {
  const Clause outer = clause();
  // With no clause the body runs once in the same scope, so callers need no special case.
  if (!outer) return [](const Scope& scope, const auto& body) { body(scope); };
  // `for a in 1..2: for b in 1..3:` runs the body six times, and the inner source may use `a`.
  return [outer, inner = clauses()](const Scope& scope, const auto& body) {
    outer(scope, [&](const Scope& next) { inner(next, body); });
  };
}

Parser::Clause Parser::clause() {
  Clause parsed;
  if (scanner_.acceptWord("for")) {
    parsed = forClause();
  } else if (scanner_.acceptWord("if")) {
    parsed = [test = expression()](const Scope& scope, const auto& body) {
      if (test(scope).truthy()) body(scope);
    };
  } else if (scanner_.acceptWord("let")) {
    parsed = [local = binding()](const Scope& scope, const auto& body) {
      body(scope.with(local.name, local.value(scope)));
    };
  }
  // The colon is optional but matters where the body could continue the expression: `if x: -1`
  // tests x, while `if x -1` tests the difference.
  if (parsed) scanner_.accept(":");
  return parsed;
}

Parser::Clause Parser::forClause() {
  const Place place = scanner_.place();
  const std::string first = scanner_.word();
  const std::string second = scanner_.accept(",") ? scanner_.word() : "";
  if (!scanner_.acceptWord("in")) scanner_.unexpected("'in'");
  return [=, source = expression()](const Scope& scope, const auto& body) {
    // Kept for the whole loop, because the members and elements below are references into it.
    const Value all = source(scope).at(place);
    if (all.isObject()) {
      // A single name gets the key of an object's member, but the element itself in a list.
      for (const auto& [key, value] : all.members()) {
        body(scope.with(first, Value(key, value.place())).with(second, value));
      }
      return;
    }
    int index = 0;
    // With two names the first is the position from zero: `for i, x in ["a", "b"]` binds 0 and
    // "a", then 1 and "b".
    for (const Value& element : all.list()) {
      body(second.empty() ? scope.with(first, element)
                          : scope.with(first, Value(index++, place)).with(second, element));
    }
  };
}

Expression Parser::expression() {
  const Expression test = binary(0);
  if (!scanner_.accept("?")) return test;
  const Expression then = expression();
  scanner_.expect(":");
  // Just the chosen branch is evaluated, which lets a recursive function end on its test.
  return [test, then, otherwise = expression()](const Scope& scope) {
    return test(scope).truthy() ? then(scope) : otherwise(scope);
  };
}

// Precedence climbing: takes operators that bind at least as tightly as `loosest`. The right side
// is read one level tighter, so equals group to the left and 7 - 2 - 1 is 4. In 1 + 2 * 3 the
// right side of `+` is read at level 7 and takes the `*`, which gives 7.
Expression Parser::binary(int loosest) {
  Expression left = unary();
  // A spread can follow a clause that has no colon, as in `for x in xs ...x`, and must not be read
  // as the range operator.
  while (!scanner_.sees("...")) {
    const auto operators = binaryOperators();
    const auto found = std::ranges::find_if(operators, [&](const Operator& candidate) {
      // `in` is compared as a whole word, or a name such as `index` could match it.
      return candidate.symbol == "in" ? scanner_.nextWord() == "in"
                                      : scanner_.sees(candidate.symbol);
    });
    if (found == operators.end() || found->precedence < loosest) break;
    const Place place = scanner_.place();
    scanner_.accept(found->symbol);
    left = [op = &*found, place, left = std::move(left),
            right = binary(found->precedence + 1)](const Scope& scope) {
      const Value first = left(scope);
      if (!op->leftDecides) return op->apply(first.at(place), right(scope).at(place), place);
      return op->leftDecides(first) ? first : op->apply(first, right(scope), place);
    };
  }
  return left;
}

Expression Parser::unary() {
  const Place place = scanner_.place();
  // Parentheses, lists, objects and repeated signs all recurse through here, so one guard bounds
  // them. It counts during parsing and is not part of the closures.
  const Nesting nesting(place);
  if (scanner_.accept("-")) {
    return [place, operand = unary()](const Scope& scope) {
      return Value(-operand(scope).at(place).number(), place);
    };
  }
  if (scanner_.accept("!")) {
    return [place, operand = unary()](const Scope& scope) {
      return Value(!operand(scope).truthy(), place);
    };
  }
  Expression base = postfix();
  // The base excludes a sign and the exponent is another unary, so `-2 ^ 2` is -4, `2 ^ 3 ^ 2` is
  // 512 and `2 ^ -1` is 0.5.
  if (!scanner_.accept("^")) return base;
  return [place, base = std::move(base), exponent = unary()](const Scope& scope) {
    return Value(std::pow(base(scope).at(place).number(), exponent(scope).at(place).number()),
                 place);
  };
}

Expression Parser::postfix() {
  Expression start = primary();
  std::vector<Step> steps;
  // `a..b` is a range and not a member access. A space also ends the chain, so in `for x in xs
  // [x]` the bracket starts the body and doesn't index xs.
  while (!scanner_.sees("..") && scanner_.touchesLast()) {
    if (scanner_.accept("(")) {
      steps.push_back(call());
    } else if (scanner_.accept("[")) {
      steps.push_back(subscript(expression()));
      scanner_.expect("]");
    } else if (scanner_.accept(".")) {
      // `a.b` becomes the same step as `a["b"]`.
      steps.push_back(subscript(constant(scanner_.word())));
    } else {
      break;
    }
  }
  if (steps.empty()) return start;
  return [start = std::move(start), steps = std::move(steps),
          mayBeMissing = scanner_.sees("??")](const Scope& scope) {
    Value value = start(scope);
    for (const Step& step : steps) value = step(value, scope, mayBeMissing);
    return value;
  };
}

Parser::Step Parser::call() {
  const Place place = scanner_.here();
  // Arguments are read as a list literal up to `)`, so clauses and spreads work in a call:
  // `f(...xs)` passes each element of xs.
  return [place, arguments = list(")")](const Value& callee, const Scope& scope, bool) {
    return callee.at(place).function()(arguments(scope).list(), place);
  };
}

Parser::Step Parser::subscript(Expression key) {
  return [place = scanner_.here(), key = std::move(key)](const Value& container, const Scope& scope,
                                                         bool mayBeMissing) {
    if (mayBeMissing && container.isNull()) return container;
    const Value wanted = key(scope).at(place);
    if (const Value* element = elementOf(container.at(place), wanted)) return *element;
    if (mayBeMissing) return Value().at(place);
    throw Error(place, fmt::format("the {} of {} has no {}", container.typeName(),
                                   container.place().text(), wanted.json()));
  };
}

Expression Parser::primary() {
  const Place place = scanner_.place();
  if (const auto number = scanner_.acceptNumber()) return constant({*number, place});
  if (seesQuote()) return string(scanner_.take(1));
  if (scanner_.accept("[")) return list("]");
  if (scanner_.accept("{")) return object();
  if (!scanner_.accept("(")) return named();
  Expression inner = expression();
  scanner_.expect(")");
  return inner;
}

Expression Parser::named() {
  const Place place = scanner_.place();
  if (scanner_.nextWord().empty()) scanner_.unexpected("a value");
  const std::string name = scanner_.word();
  if (name == "true" || name == "false") return constant({name == "true", place});
  if (name == "null") return constant(Value().at(place));
  // Without a parenthesis after it, `fn` is an ordinary name.
  if (name == "fn" && scanner_.accept("(")) return function("");
  // The expression form: `let x = 3: x * x` gives 9. In statements and entries, the clause parser
  // gets to a leading `let` first.
  if (name == "let") {
    const Binding local = binding();
    scanner_.accept(":");
    return [local, body = expression()](const Scope& scope) {
      return body(scope.with(local.name, local.value(scope)));
    };
  }
  // The lookup waits for evaluation, so an unknown name is no error while parsing.
  return [name, place](const Scope& scope) { return scope.lookUp(name, place); };
}

Expression Parser::function(std::string_view beforeBody) {
  const Place place = scanner_.here();
  // Shared, since the closure is copied along with the function values made from it.
  const auto parameters = std::make_shared<std::vector<Parameter>>();
  commaSeparated(")", [&] {
    // Items in braces are evaluated from left to right, which the scanner depends on: name, `=`,
    // then default. The entries of lists and objects rely on this too.
    parameters->push_back({scanner_.word(), scanner_.accept("=") ? expression() : nullptr});
  });
  scanner_.expect(beforeBody);
  const Expression body = expression();
  return [=](const Scope& scope) {
    // Keeps the scope where the function was written; the caller's names are not visible in the
    // body.
    const Function closure = [=](const List& arguments, const Place& call) {
      const Nesting nesting(call);
      const Scope inner = bindArguments(scope, *parameters, arguments, call);
      try {
        return body(inner);
      } catch (const Error& error) {
        // This call's own guard still counts here, so at most the four outermost calls add a line.
        // Deeper ones pass the error on as it is, which keeps the message of a runaway recursion
        // short.
        if (!Nesting::shallow()) throw;
        throw Error({}, fmt::format("{}\n  called from {}", error.what(), call.text()));
      }
    };
    return Value(closure, place);
  };
}

Expression Parser::list(std::string_view closer) {
  struct Entry {
    Clause clauses;
    bool spread;
    Expression value;
  };
  const Place place = scanner_.here();
  std::vector<Entry> entries;
  commaSeparated(closer, [&] {
    entries.push_back({clauses(), scanner_.accept("..."), expression()});
  });
  return [place, entries = std::move(entries)](const Scope& scope) {
    List elements;
    for (const Entry& entry : entries) {
      // The clauses decide how often an entry adds something: `[for x in 1..3 if x % 2 == 1: x *
      // 10]` gives 10 and 30.
      entry.clauses(scope, [&](const Scope& inner) {
        const Value value = entry.value(inner);
        if (!entry.spread) return elements.push_back(value);
        elements.insert(elements.end(), value.list().begin(), value.list().end());
      });
    }
    return Value(std::move(elements), place);
  };
}

Expression Parser::object() {
  struct Entry {
    Clause clauses;
    Expression key;  // none for a spread
    Expression value;
  };
  const Place place = scanner_.here();
  std::vector<Entry> entries;
  commaSeparated("}", [&] {
    entries.push_back({clauses(), scanner_.accept("...") ? nullptr : key(), expression()});
  });
  return [place, entries = std::move(entries)](const Scope& scope) {
    Members members;
    // Tracks keys from written entries but not from spreads. `{...base, size: 2}` is fine even if
    // base has a size, while `{size: 1, size: 2}` fails, as does a `for` that produces one key
    // twice.
    std::set<std::string> written;
    for (const Entry& entry : entries) {
      entry.clauses(scope, [&](const Scope& inner) {
        const Value value = entry.value(inner);
        if (!entry.key) {
          for (const auto& [key, member] : value.members()) setMember(members, key, member);
          return;
        }
        const Value key = entry.key(inner);
        if (!written.insert(key.text()).second) key.fail(key.json() + " is written twice");
        setMember(members, key.text(), value);
      });
    }
    return Value(std::move(members), place);
  };
}

Expression Parser::key() {
  const Place place = scanner_.place();
  // A bare word is the key's own text and not a variable; a computed key goes in parentheses.
  // `for`, `if` and `let` are taken as clauses before this, so as keys they need quotes.
  Expression key = scanner_.nextWord().empty() ? primary() : constant({scanner_.word(), place});
  scanner_.expect(":");
  return key;
}

// The rest of a string. With no quote it runs to the end of the text.
Expression Parser::string(std::string_view quote) {
  const Place place = scanner_.here();
  // Raw text keeps its backslashes and may span lines, but its placeholders are still filled in.
  const bool raw = quote.empty() || quote == "`";
  std::vector<std::pair<std::string, Expression>> parts;  // a text, then a placeholder
  std::string text;
  while (quote.empty() ? !scanner_.rest().empty() : !scanner_.rest().starts_with(quote)) {
    const std::string_view rest = scanner_.rest();
    if (rest.empty() || (!raw && rest[0] == '\n')) throw Error(place, "this string never ends");
    // Drops the first `$` and keeps `${` as text. Without this case that `$` would be taken alone
    // and the rest would open a placeholder.
    if (rest.starts_with("$${")) {
      text += scanner_.take(3).substr(1);
    } else if (rest.starts_with("${")) {
      // Each placeholder is stored with the text before it; what follows the last one becomes the
      // tail.
      parts.emplace_back(std::exchange(text, {}), placeholder());
    } else if (!raw && rest[0] == '\\') {
      text += escape();
    } else {
      // The search starts at 1, so at least one character is taken and a lone `$` or another kind
      // of quote can't stall the loop.
      text += scanner_.take(rest.find_first_of("$\\\n\"'`", 1));
    }
  }
  scanner_.take(quote.size());
  if (parts.empty()) return constant({text, place});
  return [place, parts = std::move(parts), tail = text](const Scope& scope) {
    std::string filled;
    for (const auto& [before, value] : parts) value(scope).appendTo(filled += before);
    return Value(std::move(filled += tail), place);
  };
}

Expression Parser::placeholder() {
  const Place place = scanner_.here();
  scanner_.expect("${");
  Expression value = expression();
  // A choice has already used its own colon, so this one starts a format: `${7:02}` gives 07 and
  // `${3.14159:.2}` gives 3.14.
  if (scanner_.accept(":")) {
    const bool decimals = scanner_.accept(".");
    // A missing number turns into -1, which the range check rejects.
    const int digits = Value(scanner_.acceptNumber().value_or(-1), place).integer();
    if (digits < 0 || digits > 99) scanner_.unexpected("a format such as 02 or .1");
    value = [=, number = std::move(value)](const Scope& scope) {
      const Value shown = number(scope).at(place);
      return decimals ? fmt::format("{:.{}f}", shown.number(), digits)
                      : fmt::format("{:0{}}", shown.integer(), digits);
    };
  }
  scanner_.expect("}");
  return value;
}

std::string Parser::escape() {
  const std::string_view code = scanner_.take(2).substr(1);
  if (code == "n") return "\n";
  if (code == "t") return "\t";
  // With `$` among these, `\${` is another way to write a literal `${` in a string that isn't raw.
  if (code.find_first_of("\\\"'$") == 0) return std::string(code);
  throw Error(scanner_.here(), "there is no escape \\" + std::string(code));
}

bool Parser::seesQuote() { return scanner_.sees("\"") || scanner_.sees("'") || scanner_.sees("`"); }

// The caller has already taken the opening bracket. The closer is tested again after each comma,
// so a trailing comma is allowed, and an empty pair never calls `entry`.
void Parser::commaSeparated(std::string_view closer, const std::function<void()>& entry) {
  while (!scanner_.accept(closer)) {
    entry();
    if (!scanner_.accept(",") && !scanner_.sees(closer)) {
      scanner_.unexpected(fmt::format("',' or '{}'", closer));
    }
  }
}

}  // namespace bake
