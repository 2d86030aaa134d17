// Pixels that reach the graphics card when they are first drawn, and the card's side of them.
// Textures hold premultiplied alpha, so that a scaled edge never shows a dark fringe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// A renderer and the textures that live on it.
class Gpu {
 public:
  explicit Gpu(SDL_Renderer* renderer);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // While over budget, gives back the textures that haven't been drawn for longest, such as the
  // sheets of a theme that the player has left behind.
  void endFrame();

 private:
  friend class Texture;

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::vector<Texture*> residents_;
};

class Texture {
 public:
  enum class Use { Upload, Target };
  // Gives the texture its pixels, each time it is put on a card. False when it can't.
  using Fill = std::function<bool(Texture&, Gpu&)>;

  Texture(int width, int height, Use use, Fill fill);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Reads only the size of the PNG file at a full path; none when it isn't one.
  static std::shared_ptr<Texture> ofFile(const std::string& path);
  // The slow half of drawing a file. Any thread may do it ahead, and hand the result to `prime`.
  static std::optional<Bitmap> decode(const std::string& path);
  void prime(Bitmap decoded);

  int width() const { return width_; }
  int height() const { return height_; }

  // Puts the texture on the card if need be; none when it has no pixels.
  SDL_Texture* handle(Gpu& gpu);
  bool resident() const { return handle_ != nullptr; }
  // Replaces a part of a resident texture.
  void write(int x, int y, const Bitmap& premultiplied);

 private:
  friend class Gpu;

  void load(Gpu& gpu);
  void unload();

  int width_;
  int height_;
  Use use_;
  Fill fill_;
  std::optional<Bitmap> primed_;
  bool broken_ = false;
  Gpu* gpu_ = nullptr;
  SDL_Texture* handle_ = nullptr;
  std::uint64_t lastDrawn_ = 0;
};

}  // namespace engine
