// Expands the components, slots, styles, repeats and conditions of a layout source.
#pragma once

#include "bake/layouts/Element.h"
#include "bake/layouts/Library.h"

namespace bake::layouts {

class Expander {
 public:
  Expander(const Library& library, Notation& notation) : library_(library), notation_(notation) {}

  // The root of a layout file, or a motion.
  Element expand(const Markup& root) const;

 private:
  struct Scope;
  using Elements = std::vector<Element>;

  void expandChildren(const Markup& parent, const Scope& scope, Elements& into) const;
  void expandOne(const Markup& markup, const Scope& scope, const Attributes& overrides,
                 Elements& into) const;
  void expandFor(const Markup& markup, const Scope& scope, Elements& into) const;
  void expandComponent(const Markup& component, const Markup& use, const Scope& scope,
                       Attributes attributes, Elements& into) const;
  Element plainElement(const Markup& markup, const Scope& scope, Attributes attributes) const;
  Attributes attributesOf(const Markup& markup, const Scope& scope) const;
  std::string textOf(const Markup& markup, const Scope& scope) const;

  const Library& library_;
  Notation& notation_;
};

}  // namespace bake::layouts
