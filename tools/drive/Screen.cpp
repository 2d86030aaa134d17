/*
 * Finds the nodes a player could see in the running scene and answers questions about a single
 * one. A search walks down from the director's current scene, drops hidden branches and keeps
 * nodes by name and visible box; with no scene it comes back empty. The checks for view and for
 * being enabled climb a node's parents instead. Results are plain pointers, good only while the
 * scene keeps those nodes.
 */
#include "drive/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TextBox.h"

using namespace engine;

namespace pell::screen {
namespace {

// Starts at the parent, so a node's own clipping doesn't count against it.
bool inView(const Node& node, const Rect& sceneBox) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (above->clipsChildren() && !above->boxInScene().overlaps(sceneBox)) return false;
  }
  return director().visibleArea().overlaps(sceneBox);
}

template <class Wanted>
void collect(Node& node, const Wanted& wanted, std::vector<Node*>& found) {
  if (!node.visible()) return;
  const auto& children = node.children();
  auto child = children.begin();
  // Children below zero are drawn before their parent and the rest after it, so the list must be
  // in rising z.
  for (; child != children.end() && (*child)->z() < 0; ++child) collect(**child, wanted, found);
  if (wanted(node.name()) && inView(node, node.boxInScene())) found.push_back(&node);
  for (; child != children.end(); ++child) collect(**child, wanted, found);
}

template <class Wanted>
std::vector<Node*> nodesInView(const Wanted& wanted) {
  std::vector<Node*> found;
  if (Scene* scene = director().scene()) collect(*scene, wanted, found);
  return found;
}

}  // namespace

std::vector<Node*> namedNodes() {
  return nodesInView([](const std::string& name) { return !name.empty(); });
}

std::vector<Node*> nodesNamed(std::string_view name) {
  auto nodes = nodesInView([&](const std::string& other) { return other == name; });
  std::ranges::stable_sort(nodes, {}, [](const Node* node) {
    // Rounded, so that the nodes of one row count as level.
    const Point centre = node->boxInScene().middle();
    // y grows upwards, so its sign is turned to put the top first. Centres at 900.3 and 899.8 both
    // round to 900, and x decides.
    return std::pair(-std::round(centre.y), centre.x);
  });
  return nodes;
}

Rect boxOf(const Node& node) {
  const Rect box = node.boxInScene();
  return Rect::of(box.origin() - director().visibleArea().origin(), box.size());
}

std::string textOf(const Node& node) {
  if (const auto* box = dynamic_cast<const TextBox*>(&node)) return box->text();
  if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
  return "";
}

bool isEnabled(const Node& node) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  const auto* item = dynamic_cast<const MenuItem*>(&node);
  if ((widget && !widget->enabled()) || (item && !item->enabled())) return false;
  return !node.parent() || isEnabled(*node.parent());
}

bool isCentreInView(const Node& node) {
  // A box without size narrows the test from the whole node to one point.
  return inView(node, Rect::of(node.boxInScene().middle(), {}));
}

}  // namespace pell::screen
