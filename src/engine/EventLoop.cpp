/*
 * Turns SDL's events into touches, keys and pauses, and paces the frames. While something
 * animates, each round empties the event queue, steps the runtime once and then shows a picture
 * unless the loop is behind its schedule. While nothing animates, it sleeps until an event
 * arrives. Mouse and finger input are both converted to scene coordinates and meet in `touch`, so
 * one rule decides where either may begin.
 */
#include "engine/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Director.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int MouseFinger = -1;  // a touch screen's fingers count from 0
// A process that was stopped for long must not replay that time in one frame.
constexpr float LongestStep = 1;
// How far the schedule may lag. With an interval of 1/60 second, a long stall is followed by about
// 30 steps without sleep, not by one for every frame missed.
constexpr std::chrono::milliseconds MostToMakeUp{500};
// Even behind schedule, a picture older than this is replaced, so the screen doesn't freeze while
// steps catch up.
constexpr std::chrono::milliseconds StalestPicture{50};

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::Other;
  }
}

class EventLoop {
 public:
  EventLoop(Runtime& runtime, Display& display) : runtime_(runtime), display_(display) {}

  void run() {
    // Players keep coming back from other windows, and that first click should count.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    while (!director().quitting()) {
      SDL_Event event;
      // Blocks only while nothing moves. The event that ends the wait is handled here, since the
      // loop below sees just those still queued.
      if (!director().animating() && SDL_WaitEvent(&event)) handle(event);
      while (SDL_PollEvent(&event)) handle(event);
      // Asked again because the events just handled may have started or ended an animation.
      if (director().animating()) frame();
    }
  }

 private:
  void frame() {
    const auto start = SteadyClock::now();
    // Stores this frame's start and yields the last one's, so the time covers the whole round,
    // sleep included. After ten idle seconds the step is 1 second and the other nine are dropped.
    const Seconds elapsed = start - std::exchange(lastFrame_, start);
    runtime_.step(std::min(elapsed.count(), LongestStep));

    // Steps are due at even intervals. Behind that schedule it is pictures that are left out, so
    // that whatever takes a step at a time, such as loading, doesn't wait for a slow screen.
    const auto now = SteadyClock::now();
    // Counted from the last due time, not from now, so that a late wake-up is made up for: due at
    // 100 ms but woken at 103, a 16 ms interval gives 116, not 119.
    due_ += std::chrono::duration_cast<SteadyClock::duration>(Seconds(director().frameInterval()));
    due_ = std::max(due_, now - MostToMakeUp);
    const bool behind = now > due_;
    // A new scene's first picture is shown even when the loop is behind.
    if (!behind || now - lastShown_ > StalestPicture || shownScene_ != director().scene()) show();
    // Returns at once if the due time has passed.
    std::this_thread::sleep_until(due_);
  }

  void show() {
    display_.draw();
    display_.present();
    lastShown_ = SteadyClock::now();
    if (shownScene_ != director().scene()) logDebug("scene", "shown");
    shownScene_ = director().scene();
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return director().quit();
      case SDL_WINDOWEVENT:
        return onWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return onMouseButton(event.button);
      case SDL_MOUSEMOTION:
        return onMouseMotion(event.motion);
      case SDL_MOUSEWHEEL:
        return director().wheel(inScene(event.wheel.mouseX, event.wheel.mouseY),
                                event.wheel.preciseY);
      case SDL_FINGERDOWN:
        return onFinger(event.tfinger, TouchPhase::Began);
      case SDL_FINGERMOTION:
        return onFinger(event.tfinger, TouchPhase::Moved);
      case SDL_FINGERUP:
        return onFinger(event.tfinger, TouchPhase::Ended);
      case SDL_KEYUP:
        return director().releaseKey(keyOf(event.key.keysym.sym));
      case SDL_TEXTINPUT:
        return director().typeText(event.text.text);
    }
  }

  void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return enterBackground();
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        // Several of these events can follow one another, and a window may be shown without having
        // been hidden. The flag lets through only the first after a real pause.
        if (std::exchange(inBackground_, false)) Application::current()->enterForeground();
    }
  }

  // Repeated calls do nothing until the window comes back. The application is told before the
  // commit, so preferences it changes in answer are included, and the flush comes last to cover
  // the files written.
  void enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    for (const Touch& touch : director().touches()) {
      director().touch(touch.finger, TouchPhase::Cancelled, touch.position);
    }
    Application::current()->enterBackground();
    preferences().commit();
    files().flush();
  }

  void onMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also reports touches as mouse events under this id. They already arrive as finger events
    // and would count twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const auto phase = event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
    touch(MouseFinger, phase, inScene(event.x, event.y));
  }

  void onMouseMotion(const SDL_MouseMotionEvent& event) {
    // Without the left button held, the mouse is only hovering, which no finger can do.
    if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
    touch(MouseFinger, TouchPhase::Moved, inScene(event.x, event.y));
  }

  void onFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touchpad's fingers move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(event.windowID), &width, &height);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 720 wide is 360.
    touch(static_cast<int>(event.fingerId), phase, inScene(event.x * width, event.y * height));
  }

  // The bars beside the frame take no touches, though the scene may reach under them.
  static void touch(int finger, TouchPhase phase, Point point) {
    // Only the beginning is tested. A finger that slides from the scene onto a bar must still
    // deliver its moves and its end, or the touch would stay down.
    if (phase == TouchPhase::Began && !director().visibleArea().contains(point)) return;
    director().touch(finger, phase, point);
  }

  Point inScene(float windowX, float windowY) const {
    return display_.pointToScene({windowX, windowY});
  }

  Runtime& runtime_;
  Display& display_;
  const Scene* shownScene_ = nullptr;  // only compared
  bool inBackground_ = false;
  // Declared before the next two, which are initialised from it.
  SteadyClock::time_point lastFrame_ = SteadyClock::now();
  SteadyClock::time_point lastShown_ = lastFrame_;
  SteadyClock::time_point due_ = lastFrame_;
};

}  // namespace

void runEventLoop(Runtime& runtime, Display& display) { EventLoop(runtime, display).run(); }

}  // namespace engine
