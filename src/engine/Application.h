// What a game tells the engine about its own life. The game's native entry installs one; the host
// then calls `launch`, `enterBackground` and `enterForeground` on `Application::current()`.
#pragma once

#include <memory>

namespace engine {

// Bits per pixel of the drawing surface.
struct SurfaceFormat {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  // Makes `application` the current one, then deletes the one before it. The runtime deletes the
  // last one while all its services still work.
  static void install(std::unique_ptr<Application> application);
  static Application* current();

  // False when the game can't start.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual SurfaceFormat surfaceFormat() const { return {}; }
};

}  // namespace engine
