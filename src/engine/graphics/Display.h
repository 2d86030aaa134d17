// The window, or its hidden stand-in, that shows the director's scene: letterboxed, and at the
// output's real pixel density. Make it after the Runtime and end it before; only one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

struct DisplayOptions {
  // A visible window is resizable and starts as large as fits the screen. A hidden one needs no
  // screen and has exactly the frame's pixels.
  bool visible = false;
  std::string title;
  bool vsync = false;
  SurfaceFormat format;
};

class Display {
 public:
  // Starts the video and event systems. Throws std::runtime_error, with a line fit for the player,
  // when there is no screen or no renderer.
  explicit Display(const DisplayOptions& options = {});
  ~Display();

  // The window's icon, from an image file in the search paths.
  void setIcon(const std::string& file);

  // Walks the scene and submits its quads.
  void draw();
  // Shows what was drawn. A hidden display waits here until it is rasterised.
  void present();
  // Draws the scene and reads it back, without the letterbox.
  Bitmap capture();
  // Of the latest `draw` or `capture`.
  int drawCalls() const;

  // From the window's coordinates, as mouse events give them, to scene space.
  Point pointToScene(Point windowPoint) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
