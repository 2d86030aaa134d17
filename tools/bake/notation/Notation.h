// Reads every .def file of the content and evaluates it into statements (see docs/content.md).
#pragma once

#include "bake/Sources.h"
#include "bake/notation/Value.h"

namespace bake {

// `kind name: value`
struct Statement {
  std::string kind;
  Value name;
  Value value;
  Place place;
};

class Notation {
 public:
  explicit Notation(Sources& sources);
  ~Notation();

  // In order of source path, then as written.
  const std::vector<Statement>& statements() const;

  // An expression found in some other kind of file. It sees `names` and the shared names.
  Value evaluate(std::string_view expression, const Place& place, const Members& names = {});
  // The text with each ${expression} filled in.
  std::string interpolate(std::string_view text, const Place& place, const Members& names = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace bake
