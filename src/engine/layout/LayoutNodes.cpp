/*
 * Builds the live nodes of a layout from its data. For each record in turn, `make` creates the
 * node for its kind, `buildNodes` sets the common properties and `place` hangs it under its
 * parent. One pass is enough because parents come before their children. The result keeps the
 * order of the data, so parents and tracks can refer to a node by its index.
 */
#include "engine/layout/LayoutNodes.h"

#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FittedSprite.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Row.h"
#include "engine/widgets/TextBox.h"

namespace engine {
namespace {

using Kind = LayoutNode::Kind;

NodePtr makeSprite(const LayoutNode& source) {
  // Without a size of its own the sprite takes that of its picture; otherwise the picture is
  // fitted to the given size.
  const std::shared_ptr<Sprite> sprite = source.size.empty()
                                             ? create<Sprite>(source.picture)
                                             : create<FittedSprite>(source.picture, source.size);
  sprite->setMirrored(source.mirrored);
  sprite->setBlend(source.additive ? Blend::Add : Blend::Normal);
  return sprite;
}

NodePtr makeText(const LayoutNode& source) {
  auto text = create<TextBox>(source.text, source.style);
  text->setSize(source.size);
  // Captions are numbered from 1; with 0 the text from the file stays.
  if (source.caption > 0) layouts().caption(text, source.caption);
  return text;
}

NodePtr makeButton(const LayoutNode& source) {
  auto button = create<Button>(source.size);
  button->setPictures(source.picture, source.pressedPicture, source.disabledPicture);
  return button;
}

NodePtr makeBar(const LayoutNode& source) {
  auto bar = create<LoadingBar>(source.picture, source.size, source.fill);
  bar->setPercent(source.percent);
  return bar;
}

NodePtr makeScroll(const LayoutNode& source) {
  auto view = create<ScrollView>(source.size);
  // Must be set before children are added, since `place` measures them from the top of the
  // content.
  view->setContentHeight(source.contentHeight);
  return view;
}

NodePtr makeList(const LayoutNode& source) {
  auto list = create<ListView>(source.size);
  list->setSpacing(source.gap, source.padTop, source.padBottom);
  return list;
}

NodePtr make(const LayoutNode& source) {
  switch (source.kind) {
    case Kind::Node:
      break;
    case Kind::Box:
      return create<Widget>(source.size);
    case Kind::Sprite:
      return makeSprite(source);
    case Kind::Image:
      return create<ImageBox>(source.picture, source.size);
    case Kind::Text:
      return makeText(source);
    case Kind::Button:
      return makeButton(source);
    case Kind::Bar:
      return makeBar(source);
    case Kind::Row:
      return create<Row>(source.size, source.gap, source.align);
    case Kind::Scroll:
      return makeScroll(source);
    case Kind::List:
      return makeList(source);
  }
  // Reached by plain nodes, and by a kind that has no case above.
  return create<Node>();
}

void place(const NodePtr& node, const LayoutNode& source, Node& parent, bool scrolls) {
  // The cast holds because `scrolls` is passed as true only for a parent of kind Scroll, which
  // `makeScroll` creates as a `ScrollView`.
  Node& holder = scrolls ? static_cast<ScrollView&>(parent).content() : parent;
  const Size room = holder.size();
  // In a 200 by 100 parent, {10,-20} lands at 110, 30. In scroll content of 200 by 600, {0,-50}
  // lands at 100, 550, which is 50 below the top edge.
  node->setPosition(source.at + (scrolls ? Point{room.width / 2, room.height} : room.middle()));
  holder.add(node, source.z);
}

}  // namespace

std::vector<NodePtr> buildNodes(const LayoutData& data, Node& root) {
  std::vector<NodePtr> nodes;
  nodes.reserve(data.nodes.size());
  for (const LayoutNode& source : data.nodes) {
    const NodePtr node = make(source);
    node->setName(source.name);
    node->setTag(source.tag);
    // A plain node keeps the anchor that it was created with, whatever the file says.
    if (source.kind != Kind::Node) node->setAnchor(source.anchor);
    node->setScale(source.scale);
    node->setRotation(source.rotation);
    node->setTint(source.tint);
    node->setOpacity(source.tint.a);
    node->setVisible(source.visible);
    // A false flag leaves the widget's own setting alone instead of switching clipping off.
    if (source.clips) node->setClipsChildren(true);
    // Root is -1 and no index, so these nodes go straight under the layout itself.
    if (source.parent == LayoutNode::Root) {
      place(node, source, root, false);
    } else {
      place(node, source, *nodes[source.parent], data.nodes[source.parent].kind == Kind::Scroll);
    }
    // Plain nodes are pushed like any other; skipping one would shift the indices that later
    // parents and the tracks use.
    nodes.push_back(node);
  }
  // Last, because a button dulls the children that it has when it is disabled.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (data.nodes[i].enabled) continue;
    // Only widgets can be disabled, so the flag has no effect on other nodes.
    if (auto* widget = dynamic_cast<Widget*>(nodes[i].get())) widget->setEnabled(false);
  }
  return nodes;
}

}  // namespace engine
