/*
 * Plays the game at random, as a restless player would. Each move draws a habit by weight and
 * carries it out through the Driver, the director, the clock or the Java bridge, then mostly lets
 * some time pass. Buttons are looked up afresh in the scene each time, and the count of earlier
 * tries steers the choice towards those seldom pressed. findTheWayOut() is the purposeful part: it
 * leads from any screen back to the main one, or throws.
 */
#include "stress/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/util/Calendar.h"
#include "drive/Screen.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/widgets/ScrollView.h"
#include "platform/JavaBridge.h"
#include "stress/Round.h"

using namespace engine;

namespace pell::stress {
namespace {

// Holds copies and no pointer to the widget, so it stays usable when a tap removes the button. The
// name is matched with favourites and exits, the label tells apart the buttons that share it.
struct Target {
  std::string name;
  std::string label;  // with the names above it, as many buttons share theirs
  Point centre;
};

// From the bottom up.
void collectTouchable(const Node& node, std::vector<const Widget*>& found) {
  // Hides the whole branch, while a node that merely takes no touches is still searched for
  // children that do.
  if (!node.visible()) return;
  if (node.touchMode() == TouchMode::Swallow && screen::isEnabled(node)) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) found.push_back(widget);
  }
  for (const NodePtr& child : node.children()) collectTouchable(*child, found);
}

// A Button in an unnamed node within Shop becomes Shop/Button.
std::string labelOf(const Node& node) {
  std::string label = node.name();
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (!above->name().empty()) label = above->name() + '/' + label;
  }
  return label;
}

// The named widgets that a tap on their centre would go to.
std::vector<Target> targetsInReach() {
  std::vector<const Widget*> widgets;
  collectTouchable(*director().scene(), widgets);
  std::vector<Target> targets;
  for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
    const Widget& it = **widget;
    // Nameless widgets and scroll views are no targets, but they stay in `widgets`, where they can
    // still cover others.
    if (it.name().empty() || dynamic_cast<const ScrollView*>(&it)) continue;
    if (!screen::isCentreInView(it)) continue;
    const auto covers = [centre = it.boxInScene().middle()](const Widget* other) {
      return other->hit(centre);
    };
    // Looks only at widgets drawn later, from the top down: for the third of five it asks the
    // fifth, then the fourth.
    if (std::any_of(widgets.rbegin(), std::make_reverse_iterator(widget + 1), covers)) continue;
    targets.push_back({it.name(), labelOf(it), screen::boxOf(it).middle()});
  }
  return targets;
}

double aSpanOfTime(Dice& dice) {
  // The limit is drawn first so that short spans get their share. A single draw up to 400 days
  // would exceed one day in 399 cases of 400.
  const double longest =
      dice.among<double>({5, SecondsPerMinute, SecondsPerHour, SecondsPerDay, 400 * SecondsPerDay});
  return dice.between(0, longest);
}

}  // namespace

Monkey::Monkey(Driver& game, Dice& dice, std::vector<std::string> favourites)
    : game_(game), dice_(dice), favourites_(std::move(favourites)) {}

void Monkey::move() {
  struct Habit {
    void (Monkey::*act)();
    double weight;
  };
  // The weights are relative and need not add up to 100. They make 103 here, so tapButton has
  // about 58% of the moves.
  static constexpr Habit Habits[] = {
      {&Monkey::tapButton, 60},   {&Monkey::hammerButton, 7}, {&Monkey::pressTwoButtons, 4},
      {&Monkey::tapAnywhere, 8},  {&Monkey::drag, 9},         {&Monkey::turnWheel, 2},
      {&Monkey::pressBack, 4},    {&Monkey::leaveAWhile, 1},  {&Monkey::moveClock, 1},
      {&Monkey::changeManner, 2}, {&Monkey::lookOn, 2},       {&Monkey::answerOutOfTurn, 3},
  };
  (this->*dice_.weighted(Habits, [](const Habit& habit) { return habit.weight; }).act)();
  // One move in four is followed by the next without a pause, which catches the game in the middle
  // of its reactions.
  if (!dice_.oneIn(4)) game_.wait(dice_.between(0, 0.8));
}

// Done when Bottom_button1 is within reach, so nothing may cover it. Each attempt takes an exit if
// there is one, and otherwise tries its luck.
void Monkey::findTheWayOut() {
  constexpr int Attempts = 60;
  constexpr std::string_view Exits[] = {"btn_out", "Button_out", "Button_close", "Button_no",
                                        "Button_ok"};
  tell("find the way out");
  // Stays in force after the return, until changeManner() draws another.
  game_.activity().setManner(DesktopActivity::Manner::Oblige);
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const std::vector<Target> targets = targetsInReach();
    if (std::ranges::count(targets, "Bottom_button1", &Target::name) > 0) return;
    // Takes the lowest target that bears any of these names; the order within Exits doesn't
    // matter.
    const auto exit = std::ranges::find_first_of(targets, Exits, {}, &Target::name);
    if (exit != targets.end()) {
      tell("leave by " + exit->label);
      game_.touch(exit->centre);
    } else {
      // Attempts 0, 3, 6 and so on press back, the others tap a button.
      attempt % 3 == 0 ? pressBack() : tapButton();
    }
    game_.wait(1);
  }
  const std::vector<Node*> nodes = screen::namedNodes();
  throw std::runtime_error("no way out of the screen with " + labelOf(*nodes.back()));
}

// Measured from the corner of the visible area. Those who go straight to the director must add its
// origin, as pressTwoButtons() and turnWheel() do.
Point Monkey::anywhere() {
  const Size size = director().visibleArea().size();
  return {static_cast<float>(dice_.between(0, size.width)),
          static_cast<float>(dice_.between(0, size.height))};
}

// Falls back on a random point when no button is in reach, as during a transition.
Point Monkey::aButton() {
  constexpr double Keenness = 30;
  const std::vector<Target> targets = targetsInReach();
  if (targets.empty()) return anywhere();
  const Target& target = dice_.weighted(targets, [this](const Target& candidate) {
    if (std::ranges::count(favourites_, candidate.name) > 0) return Keenness;
    const auto tried = tries_.find(candidate.label);
    // An untried button weighs 2, one tried 4 times 0.5 and one tried 100 times 0.1, so new ones
    // come first and old ones never drop out. A favourite keeps its 30 however often it is
    // pressed.
    return tried == tries_.end() ? 2 : 1 / std::sqrt(tried->second);
  });
  // Makes the entry on the first try and raises it to 1 at once, so the root above is never zero.
  ++tries_[target.label];
  tell(fmt::format("on {} at {:.0f} {:.0f}", target.label, target.centre.x, target.centre.y));
  return target.centre;
}

void Monkey::tapButton() { game_.touch(aButton()); }

// Whatever comes up under the finger gets the later taps.
void Monkey::hammerButton() {
  const Point point = aButton();
  const std::size_t taps = 2 + dice_.below(20);
  tell(fmt::format("{} times", taps));
  for (std::size_t tap = 0; tap < taps; ++tap) game_.touch(point);
}

// The second finger lifts after the first has had its effect, perhaps long after.
void Monkey::pressTwoButtons() {
  constexpr int SecondFinger = 1;
  const Point held = director().visibleArea().origin() + aButton();
  tell("held by a second finger");
  director().touch(SecondFinger, TouchPhase::Began, held);
  tapButton();
  if (dice_.oneIn(2)) game_.wait(dice_.between(0, 3));
  tell("lift the second finger");
  // Lifts where it went down, whatever the tap has put there since. One time in five the touch is
  // cancelled instead.
  director().touch(SecondFinger, dice_.oneIn(5) ? TouchPhase::Cancelled : TouchPhase::Ended, held);
  game_.step();
}

void Monkey::tapAnywhere() {
  const Point point = anywhere();
  tell(fmt::format("touch {:.0f} {:.0f}", point.x, point.y));
  game_.touch(point);
}

void Monkey::drag() {
  const Point from = dice_.oneIn(2) ? aButton() : anywhere();
  const Point to = anywhere();
  tell(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  game_.drag(from, to, dice_.among({Driver::Release::Moving, Driver::Release::AtRest}));
}

void Monkey::turnWheel() {
  const Point point = director().visibleArea().origin() + anywhere();
  tell("wheel");
  director().wheel(point, static_cast<float>(dice_.between(-30, 20)));
  game_.step();
}

void Monkey::pressBack() {
  tell("back");
  game_.back();
}

void Monkey::leaveAWhile() {
  const double seconds = aSpanOfTime(dice_);
  tell(fmt::format("away {:.0f}", seconds));
  game_.away(seconds);
}

void Monkey::moveClock() {
  const double span = aSpanOfTime(dice_);
  // Half of the time the clock goes back, so the game also meets times earlier than those it has
  // noted.
  const double seconds = dice_.oneIn(2) ? span : -span;
  tell(fmt::format("move the clock by {:.0f}", seconds));
  wallClock().advance(seconds);
  game_.step();
}

void Monkey::changeManner() {
  using enum DesktopActivity::Manner;
  // Listed three times, Oblige comes up in half of the draws. The manner then lasts beyond this
  // move.
  const auto manner = dice_.among({Oblige, Oblige, Oblige, Refuse, Skip, Silent});
  tell(fmt::format("the activity's manner is {}", static_cast<int>(manner)));
  game_.activity().setManner(manner);
}

// A phone may answer long after it was asked, or twice.
void Monkey::answerOutOfTurn() {
  tell("the activity answers out of turn");
  JavaBridge& bridge = JavaBridge::getInstance();
  const bool ok = !dice_.oneIn(4);
  if (dice_.oneIn(2)) {
    ok ? bridge.CallbackVideoCompleted() : bridge.CallbackVideoSkipped();
  } else if (const auto orders = game_.activity().callsOf("PurchaseProduct"); !orders.empty()) {
    bridge.CallbackPurchaseComplete(ok, "", "", get<std::string>(dice_.among(orders).arguments[0]));
  } else {
    bridge.CallbackIsLogin(ok);
    bridge.CallbackAppraiseCompleted(ok);
  }
  game_.step();
}

void Monkey::lookOn() {
  const double seconds = dice_.between(1, 15);
  tell(fmt::format("wait {:.1f}", seconds));
  game_.wait(seconds);
}

}  // namespace pell::stress
