/*
 * Sorts polygons into batches by texture and draws each batch with a single SDL call. `begin` must
 * come first, since `add` needs its scale to place bounds on the grid. `submit` draws the batches
 * in order and empties them for the next frame.
 */
#include "engine/graphics/Batches.h"

#include <SDL.h>

#include <algorithm>

#include "engine/graphics/Texture.h"

namespace engine {

void Batches::begin(Size pixels) {
  cellsPerPixel_ = {Columns / pixels.width, Rows / pixels.height};
}

Batches::Cells Batches::cellsOf(const Bounds& bounds) const {
  // A box may end exactly on the output's edge, which would give column 64, so it is brought back
  // to 63.
  const auto column = [&](Point p) { return std::min(int(p.x * cellsPerPixel_.x), Columns - 1); };
  const auto row = [&](Point p) { return std::min(int(p.y * cellsPerPixel_.y), Rows - 1); };
  constexpr std::uint64_t All = ~std::uint64_t{0};
  // The first shift clears the bits below the least column, the second those above the greatest:
  // columns 2 to 4 leave bits 2, 3 and 4.
  return {(All << column(bounds.min)) & (All >> (Columns - 1 - column(bounds.max))),
          row(bounds.min), row(bounds.max)};
}

bool Batches::Batch::touches(const Cells& cells) const {
  std::uint64_t columns = 0;
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) columns |= covered[row];
  return (columns & cells.columns) != 0;
}

Batches::Batch& Batches::batchFor(const TexturePtr& texture, const Cells& cells) {
  std::size_t earliest = 0;
  while (earliest < used_ && batches_[earliest].texture != texture) ++earliest;

  Batch* chosen = nullptr;
  // Walks back from the last batch, noting those of this texture, until one covers a shared cell;
  // going before that one would put the polygon under it. The texture is compared first because
  // joining the touching batch itself keeps the order. With batches A, B and a new A polygon, it
  // joins A unless B touches it.
  for (std::size_t i = used_; i-- > earliest;) {
    if (batches_[i].texture == texture) chosen = &batches_[i];
    if (i == earliest || batches_[i].touches(cells)) break;
  }
  if (chosen) return *chosen;

  if (used_ == batches_.size()) batches_.emplace_back();
  batches_[used_].texture = texture;
  return batches_[used_++];
}

void Batches::add(const TexturePtr& texture, std::span<const Vertex> corners,
                  const Bounds& bounds) {
  const Cells cells = cellsOf(bounds);
  Batch& batch = batchFor(texture, cells);
  // Nothing can go before the first batch, so nobody asks what it covers.
  if (&batch != batches_.data()) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) batch.covered[row] |= cells.columns;
  }
  const int first = int(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
  // A fan around the first corner, which is why polygons must be convex: four corners from 8 on
  // give 8, 9, 10 and 8, 10, 11.
  for (int corner = first + 2; corner < int(batch.vertices.size()); ++corner) {
    for (const int index : {first, corner - 1, corner}) batch.indices.push_back(index);
  }
}

int Batches::submit(Gpu& gpu) {
  int calls = 0;
  for (Batch& batch : std::span(batches_).first(used_)) {
    SDL_Texture* handle = batch.texture ? batch.texture->handle(gpu) : nullptr;
    // A texture without a handle is skipped, since a null handle would draw it as plain colour.
    if (handle || !batch.texture) {
      const Vertex& first = batch.vertices.front();
      constexpr int Stride = sizeof(Vertex);
      SDL_RenderGeometryRaw(gpu.renderer(), handle, &first.position.x, Stride,
                            reinterpret_cast<const SDL_Color*>(&first.color), Stride,
                            &first.source.x, Stride, int(batch.vertices.size()),
                            batch.indices.data(), int(batch.indices.size()), sizeof(int));
      ++calls;
    }
    // Lets go of the texture now, as an unused batch would otherwise keep it alive. Clearing the
    // vectors keeps their memory.
    batch.texture.reset();
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered = {};
  }
  used_ = 0;
  return calls;
}

}  // namespace engine
