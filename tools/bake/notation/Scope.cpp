/*
 * Resolves names from the inside out. A local made by with() is an immutable link to the ones
 * outside it, so scopes share the chain and an inner name hides an outer one. What no local
 * matches goes to the file's definitions and on to their outer ones, where a value is computed at
 * first use and then kept.
 */
#include "bake/notation/Scope.h"

namespace bake {

Scope Scope::with(std::string name, Value value) const {
  Scope inner = *this;
  inner.locals_ = std::make_shared<const Local>(Local{std::move(name), std::move(value), locals_});
  return inner;
}

Value Scope::lookUp(const std::string& name, const Place& place) const {
  for (const Local* local = locals_.get(); local; local = local->outer.get()) {
    if (local->name == name) return local->value;
  }
  return file_->lookUp(name, place);
}

void Definitions::define(const std::string& name, std::function<Value()> compute,
                         const Place& place) {
  const auto [entry, isNew] = definitions_.try_emplace(name, Definition{std::move(compute), place});
  if (!isNew) throw Error(place, name + " is already defined at " + entry->second.place.text());
}

Value Definitions::lookUp(const std::string& name, const Place& place) {
  const auto entry = definitions_.find(name);
  if (entry == definitions_.end()) {
    if (!outer_) throw Error(place, "nothing is called " + name);
    return outer_->lookUp(name, place);
  }
  Definition& definition = entry->second;
  if (!definition.value) {
    // Looking up a while a is being computed, as with a = b and b = a, ends here instead of
    // recursing for ever.
    if (definition.started) throw Error(place, name + " is defined in terms of itself");
    definition.started = true;
    definition.value = definition.compute();
  }
  return *definition.value;
}

}  // namespace bake
