// Layout sources as parsed XML, and the styles, components and motions that they define.
#pragma once

#include <map>
#include <pugixml.hpp>

#include "bake/Sources.h"

namespace bake::layouts {

// An XML element that knows its file.
struct Markup {
  pugi::xml_node xml;
  SourceFile file;

  std::string_view tag() const { return xml.name(); }
  Place place() const { return file.placeAt(xml.offset_debug()); }
  std::vector<Markup> children() const;
};

class Document {
 public:
  explicit Document(const SourceFile& file);

  Markup root() const { return {xml_.document_element(), file_}; }

 private:
  SourceFile file_;
  pugi::xml_document xml_;
};

class Library {
 public:
  // What this library lacks is looked for in `outer`.
  explicit Library(const Library* outer = nullptr) : outer_(outer) {}

  static bool isDefinition(const Markup& markup);
  void define(const Markup& definition);
  // `kind` is "style", "component" or "motion". None when there is no such definition.
  const Markup* find(const std::string& kind, const std::string& id) const;

 private:
  const Library* outer_;
  std::map<std::pair<std::string, std::string>, Markup> definitions_;
};

}  // namespace bake::layouts
