/*
 * Turns layout markup into a tree of plain elements, with components replaced by their bodies,
 * repeats unrolled and elements with a false condition dropped. expandOne decides what becomes of
 * one piece of markup and appends its results, which may be none or several, to the caller's list;
 * expandChildren leads back to it for the level below. A Scope carries the visible names and edges
 * down by copy, so what a branch defines doesn't reach its parent. Attributes stay text with their
 * names attached, to be evaluated by whoever reads them.
 */
#include "bake/layouts/Expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace bake::layouts {
namespace {

constexpr int DeepestNesting = 100;

// A parameter that looks like a number or a truth value is one, so that it can be computed with.
Value parameterValue(const std::string& text, const Place& place) {
  if (text == "true" || text == "false") return Value(text == "true", place);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number, so "12px" and an empty text stay strings.
  if (error == std::errc() && end == text.data() + text.size()) {
    const Value value(number, place);
    if (!text.starts_with('0') || value.text() == text) return value;  // "007" stays a name
  }
  return Value(text, place);
}

// Attributes are written with hyphens, which a name in an expression can't have.
std::string nameOfParameter(std::string attribute) {
  std::ranges::replace(attribute, '-', '_');
  return attribute;
}

}  // namespace

// What the expressions and slots at one point of the tree can see. `use` and `useScope` point to
// objects of the calls that are expanding the component, so a Scope must not outlive those calls.
struct Expander::Scope {
  Members names;
  Members room;  // the parent's edges; unlike the names, they follow a slot into its component
  const Markup* use = nullptr;  // of the component being expanded: its children fill the slot
  const Scope* useScope = nullptr;
  Place usedAt;
  int depth = 0;

  Members all() const {
    Members members = room;
    // The names are laid over the room, so a parameter or a let called `w` hides the parent's
    // width.
    for (const auto& [name, value] : names) setMember(members, name, value);
    return members;
  }

  void setRoom(double width, double height) {
    // Edges are measured from the centre, with y pointing up: 200 by 100 gives left -100, right
    // 100, top 50 and bottom -50.
    room = {{"w", width},         {"h", height},       {"left", -width / 2},
            {"right", width / 2}, {"top", height / 2}, {"bottom", -height / 2}};
  }

  Scope deeper(const Markup& markup) const {
    // The depth grows with each level of children, each use of a component and each style, so a
    // component that uses itself ends here rather than by overflowing the stack.
    if (depth >= DeepestNesting) throw Error(markup.place(), "this contains itself without end");
    Scope inner = *this;
    ++inner.depth;
    return inner;
  }
};

Element Expander::expand(const Markup& root) const {
  Scope scope;
  // Nothing surrounds a root, so its own expressions see edges of 0. Its children get others if it
  // has a size.
  scope.setRoom(0, 0);
  return plainElement(root, scope, attributesOf(root, scope));
}

void Expander::expandChildren(const Markup& parent, const Scope& outer, Elements& into) const {
  // One scope serves all the children, so a let is seen by the siblings after it and by what they
  // contain, but not by those before it.
  Scope scope = outer.deeper(parent);
  for (const Markup& child : parent.children()) {
    if (child.tag() == "let") {
      for (const pugi::xml_attribute name : child.xml.attributes()) {
        // Each attribute sees the ones before it: with a="2" and b="a * 3", b becomes 6.
        setMember(scope.names, name.name(),
                  notation_.evaluate(name.value(), child.place(), scope.all()));
      }
    } else if (!Library::isDefinition(child) || parent.xml.parent().parent()) {
      // The root's parent is the document, which has no parent itself. Definitions are therefore
      // skipped only directly below the root; deeper down, an element with such a tag is expanded
      // like others.
      expandOne(child, scope, {}, into);
    }
  }
}

void Expander::expandOne(const Markup& markup, const Scope& scope, const Attributes& overrides,
                         Elements& into) const {
  if (const pugi::xml_attribute test = markup.xml.attribute("if")) {
    // Tested before the element's other attributes are looked at, so a false condition also avoids
    // their errors, and can end the recursion of a component that uses itself.
    if (!notation_.evaluate(test.value(), markup.place(), scope.all()).truthy()) return;
  }
  if (markup.tag() == "for") return expandFor(markup, scope, into);
  if (markup.tag() == "slot") {
    if (!scope.use) throw Error(markup.place(), "a <slot> belongs in a component");
    // The children of a use were written outside the component, so they get the names from there.
    // The copy also restores the `use` of that outer scope, so a slot among these children is
    // filled by the outer component's own use. The depth is the current one, so that nesting
    // through slots still counts towards the limit.
    Scope filling = *scope.useScope;
    filling.room = scope.room;
    filling.depth = scope.depth;
    return expandChildren(*scope.use, filling, into);
  }

  Attributes attributes = blaming(scope.usedAt, [&] { return attributesOf(markup, scope); });
  // What was given at the use of a component wins over what the component's root element says. If
  // that root is a component too, it receives these as its own attributes.
  for (const auto& [name, attribute] : overrides) attributes.insert_or_assign(name, attribute);
  if (const Markup* component = library_.find("component", markup.xml.name())) {
    return expandComponent(*component, markup, scope, std::move(attributes), into);
  }
  into.push_back(plainElement(markup, scope, std::move(attributes)));
}

// <for i="1..5">, or <for i="" icon="['a', 'b']"> for an index from 0 beside each element.
void Expander::expandFor(const Markup& markup, const Scope& scope, Elements& into) const {
  std::vector<pugi::xml_attribute> names;
  for (const pugi::xml_attribute name : markup.xml.attributes()) {
    if (std::string_view(name.name()) != "if") names.push_back(name);
  }
  if (names.empty() || names.size() > 2 || (names.size() == 2 && *names.front().value())) {
    throw Error(markup.place(), R"(expected <for x="list"> or <for i="" x="list">)");
  }
  const Value list = notation_.evaluate(names.back().value(), markup.place(), scope.all());
  Scope round = scope;
  for (int index = 0; const Value& element : list.list()) {
    // With a single name, front and back are the same attribute, so the element replaces the index
    // at once. The order of these two lines matters.
    setMember(round.names, names.front().name(), index++);
    setMember(round.names, names.back().name(), element);
    // expandChildren works on a copy of `round`, so a let inside one round is gone in the next.
    expandChildren(markup, round, into);
  }
}

// A parameter whose default is a number or a truth value takes an expression, any other a text.
// The attributes that aren't parameters go to the component's one root element.
void Expander::expandComponent(const Markup& component, const Markup& use, const Scope& scope,
                               Attributes attributes, Elements& into) const {
  const std::vector<Markup> body = component.children();
  if (body.size() != 1) throw Error(component.place(), "a component has one root element");
  const auto isSlot = [](pugi::xml_node xml) { return std::string_view(xml.name()) == "slot"; };
  if (!use.children().empty() && !component.xml.find_node(isSlot)) {
    throw Error(use.place(), fmt::format("<{}> has no slot for children", use.tag()));
  }

  Scope inner = scope.deeper(use);
  // The names start afresh: a body sees its text, its parameters and the room, but not the names
  // that are visible where it is used.
  inner.names = {{"text", textOf(use, scope)}};
  inner.use = &use;
  inner.useScope = &scope;
  // Only the outermost use is recorded, so an error deep inside nested components still leads back
  // to a place outside them all.
  if (!scope.use) inner.usedAt = use.place();
  for (const pugi::xml_attribute parameter : component.xml.attributes()) {
    if (std::string_view(parameter.name()) == "id") continue;
    // The order of declaration matters, because a default can refer to `text` and to the
    // parameters before it.
    Value value = parameterValue(
        notation_.interpolate(parameter.value(), component.place(), inner.all()), use.place());
    // Extracting the parameters leaves in `attributes` just what is handed to the root element
    // after the loop.
    if (const auto given = attributes.extract(parameter.name())) {
      const Attribute& attribute = given.mapped();
      // If the default is "1", a given "2 + 3" is computed as 5, with the names of the place that
      // gave it. If the default is "a", it stays the text "2 + 3".
      value = value.isString()
                  ? parameterValue(attribute.text, attribute.place)
                  : notation_.evaluate(attribute.text, attribute.place, *attribute.names);
    }
    setMember(inner.names, nameOfParameter(parameter.name()), value);
  }
  expandOne(body.front(), inner, attributes, into);
}

Element Expander::plainElement(const Markup& markup, const Scope& scope,
                               Attributes attributes) const {
  Element element{
      markup.xml.name(), markup.place(), std::move(attributes), textOf(markup, scope), {}};
  element.usedAt = scope.usedAt;
  Scope inner = scope;
  // An element without a size, such as a plain node, leaves the edges as they are.
  if (const auto size = element.attributes.find("size");
      size != element.attributes.end() && !size->second.text.empty()) {
    // The size is needed before the children are expanded, since their expressions use it as w, h
    // and the edges.
    const std::vector<double> sides = size->second.numbers(notation_, 2);
    inner.setRoom(sides[0], sides[1]);
  }
  expandChildren(markup, inner, element.children);
  return element;
}

// The element's own attributes over those of its styles, the later style over the earlier.
Attributes Expander::attributesOf(const Markup& markup, const Scope& scope) const {
  const Place place = markup.place();
  // One map is shared by all the attributes made here and kept alive by them, as they may be
  // evaluated after the scope is gone.
  const auto names = std::make_shared<const Members>(scope.all());
  Attributes attributes;
  const std::string styles =
      notation_.interpolate(markup.xml.attribute("style").value(), place, *names);
  for (const std::string& id : wordsOf(styles)) {
    const Markup* style = library_.find("style", id);
    if (!style) throw Error(place, fmt::format("there is no style \"{}\"", id));
    // The recursion lets a style name other styles, and deeper() stops one that names itself. A
    // style's expressions see the names and edges of the element that it is applied to.
    for (auto& [name, attribute] : attributesOf(*style, scope.deeper(*style))) {
      attribute.place = place;
      attributes.insert_or_assign(name, std::move(attribute));
    }
  }
  for (const pugi::xml_attribute own : markup.xml.attributes()) {
    const std::string name = own.name();
    // These have done their work by now, and would otherwise be left over as attributes that
    // nobody reads.
    if (name == "style" || name == "if" || (name == "id" && Library::isDefinition(markup)))
      continue;
    attributes.insert_or_assign(
        name, Attribute{notation_.interpolate(own.value(), place, *names), place, names});
  }
  return attributes;
}

std::string Expander::textOf(const Markup& markup, const Scope& scope) const {
  const std::string_view text = markup.xml.child_value();
  return text.empty() ? "" : notation_.interpolate(text, markup.place(), scope.all());
}

}  // namespace bake::layouts
