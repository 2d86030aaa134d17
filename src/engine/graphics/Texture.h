// Pixels that reach the graphics card when they are first drawn, and the card's side of them.
// Textures hold premultiplied alpha, so that a scaled edge never shows a dark fringe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SharedPage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A renderer and the textures that live on it.
class Gpu {
 public:
  explicit Gpu(SDL_Renderer* renderer);
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SharedPage& page() { return page_; }
  std::uint64_t frame() const { return frame_; }
  // Gives back the room of what is no longer drawn, such as a theme that the player has left.
  void endFrame();

 private:
  friend class Texture;

  SDL_Renderer* renderer_;
  std::uint64_t frame_ = 0;
  std::vector<Texture*> residents_;
  SharedPage page_{*this};
};

class Texture {
 public:
  // Each is called whenever the texture has to be put on a card again, and may fail. Decoding
  // fills in the pixels, row by row from the top left.
  using Decode = std::function<bool(std::span<Color>)>;
  using Render = std::function<bool(Texture&, Gpu&)>;

  // Only the shared page has no way to decode its pixels.
  Texture(int width, int height, Decode decode = {});
  Texture(int width, int height, Render render);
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

  // Puts the texture on the card by itself if need be; none when it has no pixels.
  SDL_Texture* handle(Gpu& gpu);
  bool resident() const { return handle_ || seat_; }

 private:
  friend class Gpu;
  friend class SharedPage;

  bool decodeInto(std::span<Color> pixels);
  // Replaces a part of a texture that has a handle.
  void write(int x, int y, int width, std::span<const Color> pixels);
  bool fill(Gpu& gpu);
  void load(Gpu& gpu);
  void unload();

  int width_;
  int height_;
  Decode decode_;
  Render render_;
  std::optional<Bitmap> primed_;
  bool broken_ = false;
  Gpu* gpu_ = nullptr;  // while resident
  SDL_Texture* handle_ = nullptr;
  std::optional<SharedPage::Seat> seat_;
  std::uint64_t lastDrawn_ = 0;
};

}  // namespace engine
