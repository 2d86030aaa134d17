/*
 * Parses layout files and keeps their definitions by kind and id. A Markup only refers into the
 * tree that its Document owns, so the Document has to outlive it, also when a Library stores it.
 * find() turns to the outer library only for what its own map lacks, so an inner definition hides
 * an outer one.
 */
#include "bake/layouts/Library.h"

#include <fmt/format.h>

namespace bake::layouts {

std::vector<Markup> Markup::children() const {
  std::vector<Markup> elements;
  for (const pugi::xml_node child : xml.children()) {
    if (child.type() == pugi::node_element) elements.push_back({child, file});
  }
  return elements;
}

Document::Document(const SourceFile& file) : file_(file) {
  const auto result = xml_.load_buffer(file.text.data(), file.text.size(),
                                       pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) throw Error(file.placeAt(result.offset), result.description());
}

bool Library::isDefinition(const Markup& markup) {
  return markup.tag() == "style" || markup.tag() == "component" || markup.tag() == "motion";
}

void Library::define(const Markup& definition) {
  const std::string id = definition.xml.attribute("id").value();
  if (!isDefinition(definition) || id.empty()) {
    throw Error(definition.place(), "expected a <style>, <component> or <motion> with an id");
  }
  // The kind is part of the key, so a style and a component may share an id. Repeats are refused
  // only within this one library.
  const auto [known, isNew] = definitions_.try_emplace({definition.xml.name(), id}, definition);
  if (!isNew) {
    throw Error(definition.place(),
                fmt::format("{} \"{}\" is already defined at {}", definition.tag(), id,
                            known->second.place().text()));
  }
}

const Markup* Library::find(const std::string& kind, const std::string& id) const {
  const auto found = definitions_.find({kind, id});
  if (found != definitions_.end()) return &found->second;
  return outer_ ? outer_->find(kind, id) : nullptr;
}

}  // namespace bake::layouts
