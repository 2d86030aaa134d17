/*
 * Both markers throw away their old shapes on `show` and build new ones from the owner's present
 * state. They don't follow later changes, so `refresh` has to be called when the pictures or the
 * footprint change. Any value other than 0 gives the same marking.
 */
#include "world/decorations/editing/CDecoOutLine.h"

#include "ui/movie/CMoviePlay.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/pictures/CDecoLayer.h"
#include "world/decorations/pictures/CDecoShelf.h"
#include "world/decorations/pictures/CDecoStructure.h"

namespace pell {

using namespace engine;

namespace {

constexpr std::uint32_t Green = 0x00ff00;
constexpr int RimWidth = 3;
constexpr int RimOpacity = 120;
constexpr std::uint8_t TileOpacity = 26;

}  // namespace

void CDecoOutLine::show(int value) {
  value_ = value;
  detachChildren();
  if (!owner_ || value == 0) return;
  const auto rim = [this](const std::shared_ptr<CMoviePlay>& picture, Point at) {
    if (!picture || !picture->visible()) return;
    if (auto stroke =
            CMoviePlay::createStroke(picture.get(), RimWidth, Color::hex(Green), RimOpacity)) {
      add(stroke)->setPosition(at + picture->boxInParent().middle());
    }
  };
  const CDecoStructure& structure = *owner_->getStructure();
  for (const auto& layer : structure.layers()) rim(layer->getMoviePlay(), {});
  // Goods pictures are placed relative to their shelf, so the shelf's position is added; layers
  // need no such offset.
  for (const auto& shelf : structure.shelves()) rim(shelf->getGoodsMoviePlay(), shelf->position());
}

void CDecoTileLine::show(int value) {
  value_ = value;
  clear();
  if (value == 0) return;
  // The footprint is taken at block (0, 0) because the diamonds are drawn in this node's own
  // space. Without an owner a single block is marked.
  for (Block block : owner_ ? owner_->footprintAt({}) : std::vector{Block{}}) {
    const Point centre = blockToWorld(block);
    const Point across{TileHalfWidth, 0};
    const Point up{0, TileHalfHeight};
    addPolygon({centre - across, centre + up, centre + across, centre - up},
               Color::hex(Green, TileOpacity));
  }
}

}  // namespace pell
