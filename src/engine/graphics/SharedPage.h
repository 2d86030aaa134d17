// One large texture that pictures and glyphs are copied into when they are first drawn. So only
// what is on show takes memory, and most of a frame is a single draw call. The page is divided into
// blocks; when few are left, the one with the most idle pixels is emptied for what comes
// next.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Gpu;
class Texture;

class SharedPage {
 public:
  // Where a texture lies, in fractions of the page.
  struct Seat {
    Point corner;
    Point size;
    std::size_t block;
  };

  explicit SharedPage(Gpu& gpu);
  ~SharedPage();

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Good until the frame ends. None when the texture is too large, is a render target or finds no
  // room just now: it is then drawn by itself.
  const Seat* seat(Texture& tenant);
  void release(Texture& tenant);
  void endFrame();

 private:
  // A strip of a block that textures of about one height fill from the left.
  struct Shelf {
    int top;
    int height;
    int filled = 0;
  };
  struct Block {
    std::vector<Shelf> shelves;
    std::vector<Texture*> tenants;
    int admittedPixels = 0;  // of those that have ended, too

    int filled() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
  };
  struct Spot {
    std::size_t block;
    int x;  // in the page
    int y;
  };

  void admit(Texture& tenant);
  std::optional<Spot> reserve(int width, int height);
  int idlePixels(const Block& block) const;
  static void empty(Block& block);

  Gpu& gpu_;
  std::shared_ptr<Texture> texture_;
  std::vector<Block> blocks_;
  // Kept from one tenant to the next: fresh memory costs more than decoding into it.
  std::vector<Color> scratch_;
};

}  // namespace engine
