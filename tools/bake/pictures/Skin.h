// The style rules that re-skin and pose a piece. They are applied here rather than by the
// rasteriser, so that each piece of a composition can wear its own.
#pragma once

#include <pugixml.hpp>

#include "bake/Sources.h"
#include "bake/notation/Value.h"

namespace bake {

class Skin {
 public:
  // Takes the skin members of a picture: css, fill, stroke, hide, show, pose and recolor.
  void addMembersOf(const Value& picture, Sources& sources);
  void addCss(std::string_view css, Place place);

  // Dresses the element and everything inside it.
  void dress(pugi::xml_node element) const;

 private:
  struct Rule {
    // An ancestor's part before a descendant's; each part is a list such as "g", ".wood", "#top".
    std::vector<std::vector<std::string>> selector;
    std::string property;
    std::string value;
  };

  using Rules = std::vector<Rule>;

  static Rules parseCss(std::string_view css, Place place);
  void recolor(pugi::xml_node element) const;

  std::vector<std::shared_ptr<const Rules>> ruleSets_;
  std::vector<std::pair<std::string, std::string>> colors_;
};

// The pieces of `text` between any of the separators, without blanks at their ends or empty ones.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators);
void replaceAll(std::string& text, std::string_view from, std::string_view to);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
