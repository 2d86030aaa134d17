// Turns the notation's text into closures that evaluate it.
#pragma once

#include "bake/notation/Notation.h"
#include "bake/notation/Scanner.h"
#include "bake/notation/Scope.h"

namespace bake {

class Parser {
 public:
  // Adds the statements that a piece of source stands for.
  using Block = std::function<void(const Scope&, std::vector<Statement>&)>;

  Parser(std::string_view text, const Place& start) : scanner_(text, start) {}

  // Each of these reads the whole text.
  Block file(Definitions& own, Definitions& shared);
  Expression wholeExpression();
  Expression wholeTemplate();

 private:
  // A `for`, an `if` or a `let`: runs what follows it any number of times.
  using Clause = std::function<void(const Scope&, const std::function<void(const Scope&)>&)>;
  using Step = std::function<Value(const Value&, const Scope&, bool mayBeMissing)>;
  struct Binding {
    std::string name;
    Expression value;
  };

  Block statement();
  Block block();
  Binding binding();
  Clause clauses();
  Clause clause();
  Clause forClause();

  Expression expression();
  Expression binary(int loosest);
  Expression unary();
  Expression postfix();
  Step call();
  Step subscript(Expression key);
  Expression primary();
  Expression named();
  Expression function(std::string_view beforeBody);
  Expression list(std::string_view closer);
  Expression object();
  Expression key();
  Expression string(std::string_view quote);
  Expression placeholder();
  std::string escape();
  bool seesQuote();
  void commaSeparated(std::string_view closer, const std::function<void()>& entry);

  Scanner scanner_;
};

}  // namespace bake
