/*
 * Opens an SDL window with a renderer and shows the director's scene in it, centred between black
 * bars. The constructor builds Parts from the video system up to the canvas. `draw` has the
 * director fill the canvas, then clears the output and submits, leaving the viewport and the
 * draw-call count in Parts for the other methods. `present` shows that result, while `capture`
 * draws anew and reads the viewport back. `letterbox` is shared by drawing and by `pointToScene`,
 * so a click lands on what is seen under it.
 */
#include "engine/graphics/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Misses.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "engine/system/DisplayLoss.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

constexpr float ShareOfScreen = 0.92f;  // leaves room for the title bar
constexpr int SmallestSide = 160;

// Appends SDL's latest error, so call it before another SDL call can replace that text.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Needs the video subsystem running: before that SDL names no driver and the comparison would get
// a null pointer.
bool onScreen() { return SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0; }

class VideoSystem {
 public:
  explicit VideoSystem(bool visible) {
    // Read before the override below, which would look like a choice. A driver chosen through the
    // hint or its environment variable is accepted even if it shows nothing.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!visible) {
      // Override priority is what beats an environment variable; a hint of normal priority would
      // lose to it.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // SDL then leaves SIGINT and SIGTERM alone instead of turning them into quit events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // An idle game is left running: it must not keep the screen awake or the desktop plain.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Undone whether or not the start worked, or a later visible display would find "offscreen"
    // still forced.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) fail("can't reach the screen");

    // Without a screen SDL falls back on a driver that shows nothing, and the game would run
    // unseen.
    if (visible && !driverChosen && !onScreen()) {
      // The destructor doesn't run when the constructor throws, so the subsystem is shut down
      // here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no screen to open a window on");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  // A copy would shut the subsystem down a second time.
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

// The largest box of the frame's shape in the middle of an area.
SDL_Rect letterbox(int width, int height) {
  // For a frame of 960 x 640 in 1920 x 1200 the scale is min(2, 1.875), so the box is 1800 x 1200
  // and starts at x = 60.
  const Size frame = director().frameSize();
  const float scale = std::min(float(width) / frame.width, float(height) / frame.height);
  // At least one pixel a side, as `pointToScene` divides by these.
  const int innerWidth = std::max(1, int(std::lround(frame.width * scale)));
  const int innerHeight = std::max(1, int(std::lround(frame.height * scale)));
  return {(width - innerWidth) / 2, (height - innerHeight) / 2, innerWidth, innerHeight};
}

// Gives a size for the window; the caller centres it and ignores the position. A frame of 1600 x
// 1200 on a usable area of 1920 x 1000 is capped to 1600 x 920, and the letterbox then restores
// its shape at 1227 x 920.
SDL_Rect firstWindowBox(bool visible) {
  const Size frame = director().frameSize();
  SDL_Rect screen;
  if (!visible || SDL_GetDisplayUsableBounds(0, &screen) != 0) {
    return {0, 0, int(frame.width), int(frame.height)};
  }
  return letterbox(int(std::min(frame.width, float(screen.w) * ShareOfScreen)),
                   int(std::min(frame.height, float(screen.h) * ShareOfScreen)));
}

Window openWindow(const DisplayOptions& options) {
  // These have to be set before the window is made, since SDL chooses its pixel format then.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options.format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options.format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options.format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.format.stencil);

  const SDL_Rect box = firstWindowBox(options.visible);
  // With high density allowed, the output can have more pixels than the window has units. That is
  // why `draw` asks for the renderer's output size and `pointToScene` for the window's.
  const Uint32 kind =
      options.visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  Window window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, box.w, box.h, SDL_WINDOW_OPENGL | kind),
                SDL_DestroyWindow);
  if (!window) fail("can't open a window");
  if (options.visible) SDL_SetWindowMinimumSize(window.get(), SmallestSide, SmallestSide);
  return window;
}

// What the graphics driver's globals point to would look leaked once the driver is unloaded.
void keepDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
  // RTLD_NOLOAD loads nothing new; reopening with RTLD_NODELETE just marks a loaded library to
  // stay until the process ends.
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

Renderer openRenderer(SDL_Window* window, bool vsync) {
  // Target textures are needed by `renderToPicture`, which draws into one.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  Renderer renderer(SDL_CreateRenderer(window, -1, flags), SDL_DestroyRenderer);
  if (!renderer) fail("can't start OpenGL");
  // Comes after the renderer is made, when the driver's libraries are loaded and can be found.
  keepDriverForLeakCheck();
  return renderer;
}

}  // namespace

struct Display::Parts {
  explicit Parts(const DisplayOptions& options)
      : video(options.visible),
        window(openWindow(options)),
        renderer(openRenderer(window.get(), options.vsync)),
        gpu(renderer.get()),
        canvas(gpu) {}

  // Declaration order matters: each member is built from those above it and destroyed before them.
  // If one throws, those already built are undone.
  VideoSystem video;
  Window window;
  Renderer renderer;
  Gpu gpu;
  Canvas canvas;
  // In output pixels, as the latest `draw` left it.
  SDL_Rect viewport{};
  int drawCalls = 0;
};

Display::Display(const DisplayOptions& options) : parts_(std::make_unique<Parts>(options)) {
  if (options.visible) endCleanlyWhenTheDisplayGoes();
}

// Defined here because deleting Parts needs its full definition.
Display::~Display() = default;

// An image that can't be loaded is recorded as a miss and the icon stays as it was. SDL copies the
// surface, so it is freed at once.
void Display::setIcon(const std::string& file) {
  SDL_Surface* icon = IMG_Load(files().resolve(file).c_str());
  if (!icon) return recordMiss("picture", file);
  SDL_SetWindowIcon(parts_->window.get(), icon);
  SDL_FreeSurface(icon);
}

void Display::draw() {
  SDL_Renderer* renderer = parts_->renderer.get();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect viewport = parts_->viewport = letterbox(width, height);

  // The canvas knows the box's size but not its position; the renderer's viewport adds the offset.
  parts_->canvas.begin(director().visibleArea(), {float(viewport.w), float(viewport.h)});
  director().draw(parts_->canvas);

  SDL_RenderSetViewport(renderer, &viewport);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport, which is what paints the bars black as well.
  SDL_RenderClear(renderer);
  parts_->drawCalls = parts_->canvas.submit();
  parts_->gpu.endFrame();
}

void Display::present() {
  SDL_Renderer* renderer = parts_->renderer.get();
  if (onScreen()) return SDL_RenderPresent(renderer);
  // With no screen to wait for, frames would pile up in the driver; reading one pixel drains them.
  const SDL_Rect corner{parts_->viewport.x, parts_->viewport.y, 1, 1};
  // The value is thrown away; what counts is the wait for it.
  Color pixel;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Display::capture() {
  draw();
  const SDL_Rect& viewport = parts_->viewport;
  Bitmap bitmap = Bitmap::filled(viewport.w, viewport.h, Black);
  // Read before any present, after which the back buffer's content is undefined.
  SDL_RenderReadPixels(parts_->renderer.get(), &viewport, SDL_PIXELFORMAT_RGBA32,
                       bitmap.pixels.data(), bitmap.width * int(sizeof(Color)));
  return bitmap;
}

int Display::drawCalls() const { return parts_->drawCalls; }

// Mouse positions are in window units, so the box is worked out anew from the window's size. With
// a frame of 960 x 640 in a window of 1200 x 640 the box starts at x = 120, and x = 600 gives 480
// / 960, the middle of the area. Points on the bars aren't clamped: x = 0 lies an eighth of the
// width to the left. Window y runs down and scene y up, hence the subtraction from the top.
Point Display::pointToScene(Point windowPoint) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  const SDL_Rect box = letterbox(width, height);
  const Rect area = director().visibleArea();
  return {area.x + (windowPoint.x - float(box.x)) / float(box.w) * area.width,
          area.top() - (windowPoint.y - float(box.y)) / float(box.h) * area.height};
}

}  // namespace engine
