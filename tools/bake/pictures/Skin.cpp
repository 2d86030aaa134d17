/*
 * Restyles an SVG element tree from CSS and from a picture's own members. addMembersOf turns
 * stylesheets, fills, strokes, poses and visibility into an ordered series of rule sets and keeps
 * colour swaps apart; dress then walks the tree and writes the matching declarations into style
 * and transform attributes. Selectors carry no weight here: the last matching rule wins, so a
 * picture's members beat the stylesheets added with them. Everything has to be added before
 * dressing, the more general first.
 */
#include "bake/pictures/Skin.h"

#include <algorithm>

namespace bake {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
// Marks a test that accepts a class or an id. Stylesheets can't produce it, as parseSelector
// rejects the character.
constexpr char ClassOrId = '@';

// Only whole words count: in "woodland wood" the hit for "wood" at 0 is passed over and the one at
// 9 accepted.
bool hasClass(std::string_view classes, std::string_view name) {
  for (auto at = classes.find(name); at != classes.npos; at = classes.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || classes[at - 1] == ' ') && (end == classes.size() || classes[end] == ' ')) {
      return true;
    }
  }
  return false;
}

// What selectors look at in an element.
struct Names {
  explicit Names(pugi::xml_node element)
      : tag(element.name()),
        id(element.attribute("id").value()),
        classes(element.attribute("class").value()) {}

  bool match(const std::vector<std::string>& tests) const {
    return std::ranges::all_of(tests, [&](std::string_view test) {
      const std::string_view name = test.substr(1);
      if (test[0] == ClassOrId) return name == id || hasClass(classes, name);
      if (test[0] == '.') return hasClass(classes, name);
      return test[0] == '#' ? name == id : test == tag || test == "*";
    });
  }

  std::string_view tag;
  std::string_view id;
  std::string_view classes;
};

// The selector's last part is the element's own and is tested by the caller. The others are
// matched from the inside out, each to the nearest ancestor that fits; this leaves the most
// ancestors for the rest, so no backtracking is needed.
bool ancestorsMatch(const std::vector<std::vector<std::string>>& selector, pugi::xml_node element) {
  std::size_t unmatched = selector.size() - 1;
  for (auto above = element.parent(); above && unmatched > 0; above = above.parent()) {
    if (Names(above).match(selector[unmatched - 1])) --unmatched;
  }
  return unmatched == 0;
}

std::vector<std::vector<std::string>> parseSelector(std::string_view text, const Place& place) {
  if (text.find_first_of(">+~:[@") != text.npos) {
    throw Error(place, "the selector \"" + std::string(text) + "\" is not supported");
  }
  std::vector<std::vector<std::string>> selector;
  for (std::string_view part : splitAtAny(text, Blanks)) {
    auto& tests = selector.emplace_back();
    while (!part.empty()) {
      // "g.wood#top" becomes "g", ".wood" and "#top". The search starts at 1 to step over the
      // part's own marker.
      tests.emplace_back(part.substr(0, part.find_first_of(".#", 1)));
      part.remove_prefix(tests.back().size());
    }
  }
  return selector;
}

// Line ends stay, for the sake of error messages.
std::string withoutComments(std::string css) {
  for (auto at = css.find("/*"); at != css.npos; at = css.find("/*", at)) {
    // An unclosed comment runs to the end of the text: npos is cut to size - 2, and adding 2 gives
    // the size.
    const std::size_t end = std::min(css.find("*/", at), css.size() - 2) + 2;
    for (; at < end; ++at) css[at] = css[at] == '\n' ? '\n' : ' ';
  }
  return css;
}

List asList(const Value* value) {
  if (!value) return {};
  return value->isList() ? value->list() : List{*value};
}

}  // namespace

void Skin::addMembersOf(const Value& picture, Sources& sources) {
  for (const Value& css : asList(picture.find("css"))) {
    if (css.isNull() || css.string().empty()) continue;
    if (css.string().ends_with(".css")) {
      const SourceFile file = sources.open(css.string(), css.place());
      addCss(file.text, {file.path, 1});
    } else {
      addCss(css.string(), css.place());
    }
  }
  // A fresh set behind the stylesheets, so that these rules come later.
  const auto named = std::make_shared<Rules>();
  ruleSets_.push_back(named);
  const auto addForName = [&](const std::string& name, std::string property, std::string value) {
    const bool marked = name.starts_with('.') || name.starts_with('#');
    named->push_back({{{marked ? name : ClassOrId + name}}, std::move(property), std::move(value)});
  };
  for (const auto& [member, property] :
       {std::pair{"fill", "fill"}, {"stroke", "stroke"}, {"pose", "transform"}}) {
    for (const Value& values : asList(picture.find(member))) {
      for (const auto& [name, value] : values.members()) {
        if (!value.isNull()) addForName(name, property, value.string());
      }
    }
  }
  for (const auto& [member, display] : {std::pair{"hide", "none"}, {"show", "inline"}}) {
    for (const Value& names : asList(picture.find(member))) {
      if (names.isNull()) continue;
      for (const auto name : splitAtAny(names.string(), Blanks)) {
        addForName(std::string(name), "display", display);
      }
    }
  }
  if (const Value* colors = picture.find("recolor")) {
    for (const auto& [from, to] : colors->members()) colors_.emplace_back(from, to.string());
  }
}

void Skin::addCss(std::string_view css, Place place) {
  // One theme's stylesheet dresses hundreds of pictures.
  static thread_local std::map<std::string, std::shared_ptr<const Rules>, std::less<>> parsed;
  // Kept per thread, the map needs no lock. Skins given the same text share its rules.
  auto known = parsed.find(css);
  if (known == parsed.end()) {
    known = parsed.emplace(css, std::make_shared<Rules>(parseCss(css, place))).first;
  }
  ruleSets_.push_back(known->second);
}

Skin::Rules Skin::parseCss(std::string_view css, Place place) {
  Rules rules;
  std::string plain = withoutComments(std::string(css));
  replaceAll(plain, "!important", "");
  for (const std::string_view rule : splitAtAny(plain, "}")) {
    const Place at{place.file, place.line + int(std::count(plain.c_str(), rule.data(), '\n'))};
    const std::size_t brace = rule.find('{');
    if (brace == rule.npos) throw Error(at, "expected a rule such as \".wood { fill: red }\"");
    for (const std::string_view declaration : splitAtAny(rule.substr(brace + 1), ";")) {
      const auto sides = splitAtAny(declaration, ":");
      if (sides.size() != 2) throw Error(at, "expected \"property: value\"");
      for (const std::string_view selector : splitAtAny(rule.substr(0, brace), ",")) {
        rules.push_back(
            {parseSelector(selector, at), std::string(sides[0]), std::string(sides[1])});
      }
    }
  }
  return rules;
}

void Skin::dress(pugi::xml_node element) const {
  const Names names(element);
  std::string style;
  std::string pose;
  for (const auto& rules : ruleSets_) {
    for (const Rule& rule : *rules) {
      if (!names.match(rule.selector.back()) || !ancestorsMatch(rule.selector, element)) continue;
      if (rule.property == "transform") {
        pose = rule.value;
      } else {
        style += ";" + rule.property + ":" + rule.value;
      }
    }
  }
  // Comes after matching, which reads views of the attributes, and before the style is written, so
  // that swaps touch what the element already had and not the rules' values.
  recolor(element);
  if (!style.empty()) setAttribute(element, "style", element.attribute("style").value() + style);
  if (!pose.empty() && pose != "none") {
    replaceAll(pose, "deg", "");  // the attribute knows no units
    replaceAll(pose, "px", "");
    // The pose goes last, so it applies to the shape first, inside the element's own transform.
    const std::string own = element.attribute("transform").value();
    setAttribute(element, "transform", own.empty() ? pose : own + " " + pose);
  }
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) dress(child);
  }
}

// The whole value has to match, in whatever attribute it stands. The newest pair wins, and a value
// is swapped at most once: with red to blue and blue to green, red ends as blue.
void Skin::recolor(pugi::xml_node element) const {
  if (colors_.empty()) return;
  for (pugi::xml_attribute attribute : element.attributes()) {
    const auto swap = std::find_if(colors_.rbegin(), colors_.rend(), [&](const auto& colors) {
      return colors.first == attribute.value();
    });
    if (swap != colors_.rend()) attribute = swap->second.c_str();
  }
}

// Pieces are trimmed and blank ones dropped, so " a, ,b" at "," gives "a" and "b". They are views
// and must not outlive the text.
std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const std::size_t first = piece.find_first_not_of(Blanks);
    if (first == piece.npos) continue;
    pieces.push_back(piece.substr(first, piece.find_last_not_of(Blanks) + 1 - first));
  }
  return pieces;
}

// Goes on behind the inserted text, so a replacement that contains the searched text can't loop.
// The searched text must not be empty.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  (attribute ? attribute : element.append_attribute(name)) = value.c_str();
}

}  // namespace bake
