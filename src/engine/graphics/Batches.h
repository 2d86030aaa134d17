// Gathers a frame's polygons into as few draw calls as leave the picture unchanged: a polygon joins
// the earliest batch of its texture that nothing lying under it is drawn after. So a list's cards
// go in one call and all its texts in the next, though they arrive in turns.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Pictures.h"

namespace engine {

class Gpu;

struct Vertex {
  Point position;  // in the output's pixels, from its top left
  Color color;
  Point source;  // in fractions of the texture
};

// An upright box by its least and greatest corner.
struct Bounds {
  Point min;
  Point max;
};

class Batches {
 public:
  void begin(Size pixels);
  // A convex polygon within `bounds`, which lie within the output. No texture is plain colour.
  void add(const TexturePtr& texture, std::span<const Vertex> corners, const Bounds& bounds);
  // Returns the number of draw calls.
  int submit(Gpu& gpu);

 private:
  // Overlap is judged on a coarse grid, a bit for each cell.
  static constexpr int Columns = 64;
  static constexpr int Rows = 128;
  struct Cells {
    std::uint64_t columns;
    int firstRow;
    int lastRow;
  };
  struct Batch {
    TexturePtr texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::array<std::uint64_t, Rows> covered{};

    bool touches(const Cells& cells) const;
  };

  Cells cellsOf(const Bounds& bounds) const;
  Batch& batchFor(const TexturePtr& texture, const Cells& cells);

  Point cellsPerPixel_;
  std::vector<Batch> batches_;  // those past `used_` keep their memory for the next frame
  std::size_t used_ = 0;
};

}  // namespace engine
