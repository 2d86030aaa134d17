/*
 * Finds nodes on the screen by name and turns them into touches that a finger could make. The
 * lookups search from the top down, so a popup's button is found before one of the same name
 * beneath it, and they answer null when there is none. A tap passes that null on as false, or else
 * scrolls the node into reach, touches it and pauses. Drags go through the same pause and are
 * counted as touches too.
 */
#include "autoplay/Hands.h"

#include <algorithm>
#include <array>

#include "core/util/Numbers.h"
#include "drive/Screen.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/play/CFramePlay.h"
#include "ui/popup/PopupUI.h"

namespace pell::autoplay {
using namespace engine;

namespace {

// Indexed by the value of Tab, so the order must follow that enum. It isn't the numeric order of
// the names: Bottom_button6 comes before Bottom_button5.
constexpr std::array TabButtons{"Bottom_button1", "Bottom_button2", "Bottom_button3",
                                "Bottom_button4", "Bottom_button6", "Bottom_button5"};

// Goes depth first from the last child to the first, since later children are drawn over earlier
// ones. A hidden node rules out everything below it, and a parent is considered only after its
// children.
template <class Wanted>
Node* topMost(Node& node, const Wanted& wanted) {
  if (!node.visible()) return nullptr;
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    if (Node* found = topMost(**child, wanted)) return found;
  }
  return wanted(node) ? &node : nullptr;
}

// The widget that a finger at this scene point would press.
Node* widgetAt(Point point) {
  return topMost(*director().scene(), [&](Node& node) {
    return node.touchMode() == TouchMode::Swallow && dynamic_cast<Widget*>(&node) &&
           node.hit(point) && screen::isEnabled(node);
  });
}

// The node itself counts if it is a ScrollView. Null comes back when nothing around it scrolls.
ScrollView* listAround(Node* node) {
  while (node && !dynamic_cast<ScrollView*>(node)) node = node->parent();
  return static_cast<ScrollView*>(node);
}

// Being in view isn't enough: the node itself must receive a touch at its middle, not something
// lying over it.
bool isWithinReach(Node& node) {
  return screen::isCentreInView(node) && widgetAt(node.boxInScene().middle()) == &node;
}

}  // namespace

Node* shown(std::string_view name) {
  const auto& children = playFrame().children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->visible()) continue;
    if (Node* found = shown(name, dynamic_cast<Layout*>(child->get()))) return found;
  }
  return nullptr;
}

Node* shown(std::string_view name, Node* root) {
  return root ? topMost(*root, [&](const Node& node) { return node.name() == name; }) : nullptr;
}

Node* shownInPopup(std::string_view name) {
  const auto& children = playFrame().children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const auto* popup = (*child)->visible() ? dynamic_cast<PopupUI*>(child->get()) : nullptr;
    if (Node* found = popup ? shown(name, popup->GetUiNode().get()) : nullptr) return found;
  }
  return nullptr;
}

Node* rowOf(std::string_view list, std::size_t index) {
  // The cast also gives null when the name belongs to something other than a ListView, so callers
  // can treat both cases as a missing row.
  const auto* view = dynamic_cast<ListView*>(shown(list));
  return view && index < view->items().size() ? view->items()[index].get() : nullptr;
}

bool Hands::tap(Node* node) {
  if (!node || !screen::isEnabled(*node)) return false;
  const NodePtr kept = node->shared();  // its row may be rebuilt while the list moves
  if (!scrollTo(*node)) return false;
  game_.tap(*node);
  endTouch();
  return true;
}

bool Hands::open(Tab tab) {
  // No touch is spent when the tab is already open.
  return playFrame().currentTab() == tab || tap(TabButtons[underlying(tab)]);
}

bool Hands::scrollTo(Node& node) {
  constexpr int MostDrags = 8;
  constexpr float LongestDrag = 0.8f;  // of the list's height
  // Checked again after each drag, as a rebuilt list may have dropped the node. After the eighth
  // drag there is one last look before giving up.
  for (int drags = 0; node.inScene() && node.shown(); ++drags) {
    if (isWithinReach(node)) return true;
    ScrollView* list = listAround(&node);
    if (!list || drags == MostDrags) break;
    // The drag starts around the list's middle, so whatever covers that spot would be dragged
    // instead.
    if (listAround(widgetAt(list->boxInScene().middle())) != list) break;  // it is covered

    const Rect window = screen::boxOf(*list);
    const float reach = window.size().height * LongestDrag;
    const float offCentre = screen::boxOf(node).middle().y - window.middle().y;
    if (std::abs(offCentre) < reach / 4) break;  // then scrolling is not what it lacks
    // In a list 500 high the reach is 400. A row 600 off centre is clamped to 400, so the finger
    // goes from 200 on one side of the middle to 200 on the other, leaving the row about 200 off.
    // The next drag covers the rest.
    const Point half{0, std::clamp(offCentre, -reach, reach) / 2};
    game_.drag(window.middle() + half, window.middle() - half, Driver::Release::AtRest);
    endTouch();
  }
  return false;
}

// The pause comes after a touch, so that the next one falls on the screen it was decided on.
void Hands::endTouch() {
  ++touches_;
  rest();
}

}  // namespace pell::autoplay
