/*
 * Drives the game frame by frame from outside. Waiting, touches, keys and trips to the background
 * all end up in step(), which runs one frame and tells the watcher, so no frame passes unnoticed.
 * Nodes are looked up by name through the screen functions, and a tap becomes an ordinary touch at
 * the node's centre. The display is separate from the running game and opened only when a picture
 * or the display itself is asked for.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/frame/CFrameMgr.h"
#include "drive/Screen.h"
#include "engine/base/Misses.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"

using namespace engine;

namespace pell {
namespace {

// Counted in the game's time, not in real time.
constexpr double LongestLoadingSeconds = 5;
constexpr int DragFrames = 15;
constexpr int RestFrames = 15;

}  // namespace

Driver::Driver(RuntimeOptions options, const std::function<void()>& beforeLaunch)
    : options_(std::move(options)) {
  options_.sound = false;
  options_.virtualClock = options_.virtualClock.value_or(DefaultClock);
  // Cleared before the launch, so that misses during the launch itself still count.
  forgetMisses();
  launch(beforeLaunch);
}

// Defined here, where Display is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
Driver::~Driver() = default;

void Driver::launch(const std::function<void()>& beforeLaunch) {
  // Replaces the game and brings up the engine, so beforeLaunch can already use preferences and
  // files.
  game_.emplace(options_);
  if (beforeLaunch) beforeLaunch();
  game_->launch();
}

void Driver::finishLoading() {
  const auto playing = [] {
    return CFrameMgr::getInstance().frameType() == CFrameMgr::eFRAME_TYPE::Play;
  };
  if (!waitUntil(playing, LongestLoadingSeconds)) throw std::runtime_error("the loader never ends");
  step();
}

void Driver::restart(double secondsClosed, const std::function<void()>& beforeLaunch) {
  // The clock is read before the old game goes, so the new one continues from that moment plus the
  // time closed. The watcher stays in place across the restart.
  options_.virtualClock = static_cast<double>(wallClock().microseconds()) / 1e6 + secondsClosed;
  display_.reset();
  game_.reset();
  launch(beforeLaunch);
}

float Driver::step() {
  const float seconds = director().frameInterval();
  game_->runtime().step(seconds);
  if (watcher_) watcher_(seconds);
  return seconds;
}

void Driver::wait(double seconds) {
  // The condition never holds, so the whole time is run.
  waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& done, double limitSeconds) {
  for (double left = limitSeconds; !done(); left -= step()) {
    // Half a frame of tolerance absorbs rounding: one second at 60 frames a second runs 60 frames,
    // even if a tiny remainder is left. The condition is tested before the limit, so it is also
    // seen after the last frame, or with a limit of 0.
    if (left < director().frameInterval() / 2) return false;
  }
  return true;
}

bool Driver::waitToSee(std::string_view name, double limitSeconds) {
  return waitUntil([&] { return sees(name); }, limitSeconds);
}

void Driver::away(double seconds) {
  Application::current()->enterBackground();
  // Preferences and files are written out while the game is in the background, before the clock
  // jumps.
  preferences().commit();
  files().flush();
  wallClock().advance(seconds);
  Application::current()->enterForeground();
  step();
}

void Driver::finger(TouchPhase phase, Point point) {
  // Callers count from the corner of the visible area, so its origin is added. Each touch event
  // gets a frame of its own.
  director().touch(0, phase, director().visibleArea().origin() + point);
  step();
}

void Driver::touch(Point point) {
  finger(TouchPhase::Began, point);
  finger(TouchPhase::Ended, point);
}

void Driver::drag(Point from, Point to, Release release) {
  finger(TouchPhase::Began, from);
  for (int frame = 1; frame <= DragFrames; ++frame) {
    // The last move lands exactly on the target, as 15 / 15 is 1. A drag of 150 units moves 10 a
    // frame.
    finger(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / DragFrames));
  }
  // Holding still for these frames lets the finger's speed die away before it lifts.
  for (int frame = 0; release == Release::AtRest && frame < RestFrames; ++frame) step();
  finger(TouchPhase::Ended, to);
}

void Driver::back() {
  director().releaseKey(Key::Back);
  step();
}

void Driver::tap(std::string_view name, std::size_t index) { tap(node(name, index)); }

void Driver::tap(const Node& node) {
  // Refusing here gives a clear error where a touch would hit something else or nothing.
  if (!node.inScene() || !node.shown()) {
    throw std::runtime_error(fmt::format("{} is not shown", node.name()));
  }
  if (!screen::isCentreInView(node)) {
    throw std::runtime_error(fmt::format("the centre of {} is off screen or clipped", node.name()));
  }
  touch(screen::boxOf(node).middle());
}

bool Driver::sees(std::string_view name) const { return !screen::nodesNamed(name).empty(); }

Node& Driver::node(std::string_view name, std::size_t index) const {
  const auto nodes = screen::nodesNamed(name);
  if (index < nodes.size()) return *nodes[index];
  throw std::runtime_error(nodes.empty()
                               ? fmt::format("no node named {} is in view", name)
                               : fmt::format("only {} named {} in view", nodes.size(), name));
}

std::string Driver::text(std::string_view name, std::size_t index) const {
  return screen::textOf(node(name, index));
}

int Driver::shot(const std::string& file) {
  // The capture comes first, so that the draw calls counted are those of this picture.
  if (!display().capture().savePng(file)) throw std::runtime_error("cannot write " + file);
  return display().drawCalls();
}

Display& Driver::display() {
  // A restart drops the display, so the next use opens a new one.
  if (!display_) display_ = std::make_unique<Display>();
  return *display_;
}

}  // namespace pell
