/*
 * Parses each .def source into a closure, then runs the closures in source order to fill one list
 * of statements. Names stand in levels: built-ins at the bottom, shared names above them and one
 * set per file on top. Expressions and templates passed in later are parsed on each call, and see
 * the shared level but no file's own names.
 */
#include "bake/notation/Notation.h"

#include <list>

#include "bake/notation/Operators.h"
#include "bake/notation/Parser.h"

namespace bake {

struct Notation::State {
  Definitions builtIn;
  Definitions shared{&builtIn};
  // A list, because closures and scopes hold on to the address of a file's definitions while more
  // files are added.
  std::list<Definitions> files;
  std::vector<Statement> statements;

  Scope scopeWith(const Members& names) {
    Scope scope(shared);
    for (const auto& [name, value] : names) scope = scope.with(name, value);
    return scope;
  }
};

Notation::Notation(Sources& sources) : state_(std::make_unique<State>()) {
  defineBuiltIns(state_->builtIn);
  // Nothing is evaluated until every file has given its shared names.
  std::vector<std::pair<Parser::Block, Scope>> parsed;
  for (const SourceFile& file : sources.all(".def")) {
    Definitions& own = state_->files.emplace_back(&state_->shared);
    parsed.emplace_back(Parser(file.text, {file.path, 1}).file(own, state_->shared), Scope(own));
  }
  for (const auto& [block, scope] : parsed) block(scope, state_->statements);
}

Notation::~Notation() = default;

const std::vector<Statement>& Notation::statements() const { return state_->statements; }

Value Notation::evaluate(std::string_view expression, const Place& place, const Members& names) {
  return Parser(expression, place).wholeExpression()(state_->scopeWith(names));
}

std::string Notation::interpolate(std::string_view text, const Place& place, const Members& names) {
  // An escaped `$${` contains `${` as well, so it still reaches the parser.
  if (text.find("${") == std::string_view::npos) return std::string(text);
  return Parser(text, place).wholeTemplate()(state_->scopeWith(names)).string();
}

}  // namespace bake
