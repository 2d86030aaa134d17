// What the names of an expression mean: its local names, then its file's, then the shared ones.
#pragma once

#include <concepts>
#include <map>
#include <optional>

#include "bake/notation/Value.h"

namespace bake {

class Definitions;

class Scope {
 public:
  explicit Scope(Definitions& file) : file_(&file) {}

  Scope with(std::string name, Value value) const;
  Value lookUp(const std::string& name, const Place& place) const;

 private:
  struct Local {
    std::string name;
    Value value;
    std::shared_ptr<const Local> outer;
  };

  Definitions* file_;
  std::shared_ptr<const Local> locals_;
};

// A parsed expression. Copies share it: the larger ones are whole files.
class Expression {
 public:
  Expression(std::nullptr_t = nullptr) {}
  template <std::invocable<const Scope&> Evaluate>
  requires(!std::same_as<Evaluate, Expression>) Expression(Evaluate evaluate)
      : evaluate_(std::make_shared<std::function<Value(const Scope&)>>(std::move(evaluate))) {}

  explicit operator bool() const { return evaluate_ != nullptr; }
  Value operator()(const Scope& scope) const { return (*evaluate_)(scope); }

 private:
  std::shared_ptr<const std::function<Value(const Scope&)>> evaluate_;
};

// Top-level names. Each is worked out when first used, so their order doesn't matter.
class Definitions {
 public:
  explicit Definitions(Definitions* outer = nullptr) : outer_(outer) {}

  void define(const std::string& name, std::function<Value()> compute, const Place& place);
  Value lookUp(const std::string& name, const Place& place);

 private:
  struct Definition {
    std::function<Value()> compute;
    Place place;
    std::optional<Value> value;
    bool started = false;
  };

  Definitions* outer_;
  std::map<std::string, Definition> definitions_;
};

}  // namespace bake
