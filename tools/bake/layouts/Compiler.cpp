/*
 * Compiles the XML layouts into the files that the engine loads. planLayouts() first gathers the
 * definitions of all libraries, then runs one Compiler for each layout. compile() expands the
 * components and walks the resulting tree, adding each element to data_ as a node that knows its
 * parent by index. In addNode(), the attributes of the element's own kind are read before the
 * common ones, because they may change the defaults of the latter. Pictures and text ids are
 * checked against the plan on the way, so a wrong name stops the bake.
 */
#include "bake/layouts/Compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>

#include "bake/Recipes.h"
#include "engine/layout/LayoutFile.h"

namespace bake::layouts {
namespace {

using engine::Align;
using engine::Color;
using engine::LayoutNode;
using Kind = LayoutNode::Kind;

// Runs on expanded markup, so a tag that isn't in this list is neither an element nor a known
// component.
Kind kindOf(const Element& element) {
  static constexpr std::pair<std::string_view, Kind> Kinds[] = {
      {"node", Kind::Node},   {"box", Kind::Box},   {"sprite", Kind::Sprite},
      {"image", Kind::Image}, {"text", Kind::Text}, {"button", Kind::Button},
      {"bar", Kind::Bar},     {"row", Kind::Row},   {"scroll", Kind::Scroll},
      {"list", Kind::List}};
  for (const auto& [tag, kind] : Kinds) {
    if (tag == element.tag) return kind;
  }
  throw Error(element.place, fmt::format("there is no element or component <{}>", element.tag));
}

template <class Pair>
Pair readPair(AttributeReader& read, std::string_view name, Pair fallback) {
  // Takes the fallback apart and builds the result by position, so one function serves points,
  // scales and sizes alike.
  const auto [x, y] = fallback;
  const auto [first, second] = read.pair(name, {x, y});
  return {first, second};
}

Align readAcross(AttributeReader& read) {
  return read.choice("align", {"left", "center", "right"}, Align::Middle);
}

engine::TextStyle readTextStyle(AttributeReader& read) {
  constexpr std::uint32_t Ink = 0x4a2a1a;
  engine::TextStyle style;
  style.font = read.text("font", "BMJUA_ttf.ttf");
  style.size = read.number("font-size", 20);
  style.color = Color::hex(read.color("color").value_or(Ink));
  const auto outline = read.color("outline");
  style.outlineColor = Color::hex(outline.value_or(Ink));
  // The house lettering: the outline and its drop grow with the type.
  style.outline = read.number("outline-width", outline ? 0.085f * style.size + 1 : 0);
  // With an outline, type of size 24 gets a drop of 24 / 12 = 2 and an outline of 0.085 × 24 + 1 =
  // 3.04. Without one, both are 0 unless their attributes say otherwise.
  style.drop = read.number("drop", outline ? style.size / 12 : 0);
  style.across = readAcross(read);
  style.down = read.choice("valign", {"top", "center", "bottom"}, Align::Middle);
  style.wraps = read.flag("wrap", false);
  return style;
}

void readCommonAttributes(AttributeReader& read, LayoutNode& node) {
  node.name = read.text("name");
  node.tag = read.integer("tag", node.tag);
  node.z = read.integer("z", node.z);
  // The node's present values are the fallbacks here and below, so whatever was set before this
  // call stays unless the markup overrides it.
  node.at = readPair(read, "at", node.at);
  node.scale = readPair(read, "scale", node.scale);
  node.rotation = read.number("rotate", 0);
  const float opacity = std::clamp(read.number("opacity", 1), 0.f, 1.f);
  // Opacity becomes an alpha of 0 to 255: 0.5 gives 127.5, which rounds to 128. Values outside 0
  // to 1 have been clamped, so they can't wrap round.
  node.tint = Color::hex(read.color("tint").value_or(0xffffff), std::lround(opacity * 255));
  node.visible = read.flag("visible", true);
  // A plain node's size only gives its children edges to measure from.
  const engine::Size size = readPair(read, "size", node.size);
  // A plain node leaves here without the size just read, and its `anchor` and `clip` aren't looked
  // at.
  if (node.kind == Kind::Node) return;
  node.size = size;
  node.anchor = readPair(read, "anchor", node.anchor);
  node.clips = read.flag("clip", false);
}

// Children with these tags move their parent and aren't nodes: addTree() skips them, and addNode()
// passes their parent to addMotions().
bool isMotion(const Element& element) {
  return element.tag == "key" || element.tag == "loop" || element.tag == "enter";
}

}  // namespace

// Moves the finished data out, so a Compiler is good for one layout only; the && makes callers
// give it up.
engine::LayoutData Compiler::compile(const Markup& root) && {
  const Element layout = expander_.expand(root);
  for (const Element& child : layout.children) addTree(child, LayoutNode::Root);

  for (const engine::LayoutTrack& track : data_.tracks) {
    // Tracks on another clock don't lengthen the timeline.
    if (track.clock != Clock::Timeline) continue;
    // Takes the last key for the latest, so a track needs at least one key, and its keys have to
    // be in order of frame.
    data_.lastFrame = std::max(data_.lastFrame, track.keys.back().frame);
  }
  AttributeReader read(layout, plan_.notation);
  // `frames` replaces the computed length, even with a shorter one: keys up to frame 30 give 30,
  // unless the layout says otherwise.
  data_.lastFrame = read.number("frames", data_.lastFrame);
  if (data_.lastFrame < 0) throw Error(layout.place, "frames can't be negative");
  read.take("size");
  read.finish();
  return std::move(data_);
}

// Adds the element before its children, so a parent's index is always lower than theirs, and
// siblings keep their order in the markup.
void Compiler::addTree(const Element& element, int parent) {
  const int index = blaming(element.usedAt, [&] { return addNode(element, parent); });
  for (const Element& child : element.children) {
    if (!isMotion(child)) addTree(child, index);
  }
}

int Compiler::addNode(const Element& element, int parent) {
  LayoutNode node;
  node.kind = kindOf(element);
  node.parent = parent;
  if (node.kind != Kind::Text && !element.text.empty()) {
    throw Error(element.place, fmt::format("<{}> holds no text", element.tag));
  }
  AttributeReader read(element, plan_.notation);
  // Has to come before the common attributes: it sets the anchor of texts and rows, which is then
  // the fallback for `anchor`. The other way round, it would overwrite an anchor given in the
  // markup.
  readOwnAttributes(element, read, node);
  readCommonAttributes(read, node);

  // Taken before the push, so it is the position that the node is about to get. `node` is moved
  // from after that, so the motions are given the index.
  const int index = int(data_.nodes.size());
  data_.nodes.push_back(std::move(node));
  addMotions(element, read, index);
  read.finish();
  return index;
}

void Compiler::readOwnAttributes(const Element& element, AttributeReader& read, LayoutNode& node) {
  // What is aligned to a side hangs by that side, so `at` is where its text starts or ends.
  const auto hangBy = [&](Align side) {
    // A text aligned to its end gets the anchor 1, so it grows to the left from `at`; a centred
    // one gets 0.5 and grows both ways.
    node.anchor.x = side == Align::Start ? 0 : side == Align::End ? 1 : 0.5f;
  };
  switch (node.kind) {
    case Kind::Node:
    case Kind::Box:
      break;
    case Kind::Sprite:
      node.picture = picture(read, "picture");
      node.mirrored = read.flag("mirror", false);
      node.additive = read.choice("blend", {"normal", "add"}, false);
      break;
    case Kind::Image:
      node.picture = picture(read, "picture");
      break;
    case Kind::Text:
      node.text = element.text;
      node.caption = caption(element, read);
      node.style = readTextStyle(read);
      hangBy(node.style.across);
      break;
    case Kind::Button:
      node.picture = picture(read, "picture");
      node.pressedPicture = picture(read, "pressed");
      node.disabledPicture = picture(read, "disabled");
      node.enabled = read.flag("enabled", true);
      break;
    case Kind::Bar:
      node.picture = picture(read, "picture");
      node.percent = read.number("percent", 100);
      node.fill = read.choice("fill", {"right", "left", "ring"}, node.fill);
      break;
    case Kind::Row:
      node.gap = read.number("gap", 0);
      node.align = readAcross(read);
      hangBy(node.align);
      break;
    case Kind::Scroll:
      node.contentHeight = read.number("height", 0);
      break;
    case Kind::List:
      node.gap = read.number("gap", 0);
      std::tie(node.padTop, node.padBottom) = read.pair("pad", {0, 0});
      break;
  }
}

std::string Compiler::picture(AttributeReader& read, std::string_view attribute) const {
  const auto name = read.take(attribute);
  // A picture that isn't given is an empty name and no error, so a button can do without a pressed
  // or disabled one.
  if (!name) return {};
  if (!plan_.pictures.contains(name->text)) {
    name->fail(fmt::format("there is no picture \"{}\"", name->text));
  }
  return name->text;
}

int Compiler::caption(const Element& element, AttributeReader& read) const {
  // 0 stands for no id and isn't looked up, so such a text has only the words in its markup.
  const int id = read.integer("text-id", 0);
  if (id != 0 && !plan_.texts.contains(id))
    throw Error(element.place, fmt::format("there is no text {}", id));
  return id;
}

}  // namespace bake::layouts

namespace bake {

// layouts/Shop/panel.xml bakes into GUI/Shop/panel.csb; a <library> serves every layout.
void planLayouts(Plan& plan) {
  using namespace layouts;
  constexpr std::string_view Folder = "layouts";
  // A std::list never moves its elements, so whatever refers to an earlier document stays valid
  // while more are added.
  std::list<Document> documents;
  Library shared;
  // Libraries need a pass of their own, because a layout may come before the library that it uses.
  for (const SourceFile& file : plan.sources.all(".xml", Folder)) {
    const Markup root = documents.emplace_back(file).root();
    if (root.tag() == "library") {
      for (const Markup& definition : root.children()) shared.define(definition);
    } else if (root.tag() != "layout") {
      throw Error(root.place(), "expected <layout> or <library>");
    }
  }
  for (const Document& document : documents) {
    const Markup root = document.root();
    if (root.tag() != "layout") continue;
    Library own(&shared);
    // All of the layout's own definitions are in before it is compiled, so a component may be used
    // above the place that defines it.
    for (const Markup& child : root.children()) {
      if (Library::isDefinition(child)) own.define(child);
    }
    // Cuts the folder's name off and keeps the slash: layouts/Shop/panel.xml leaves
    // /Shop/panel.xml, which becomes GUI/Shop/panel.xml before the extension is replaced.
    std::filesystem::path output = "GUI" + std::string(root.file.path.substr(Folder.size()));
    plan.addFile(output.replace_extension(".csb"),
                 engine::encodeLayout(Compiler(plan, own).compile(root)), root.place());
  }
}

}  // namespace bake
