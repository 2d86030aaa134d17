/*
 * Builds a decoration's picture from its record and treats the parts as one. Layers and shelves
 * are children of this node, which draws them, and are also kept in two lists, through which
 * direction, sequence and updates are handed down. Size, drawn box and pixel hits are gathered
 * from the layers alone.
 */
#include "world/decorations/pictures/CDecoStructure.h"

#include <algorithm>

#include "core/data/DataDeco.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "engine/scene/Action.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/pictures/CDecoLayer.h"
#include "world/decorations/pictures/CDecoShelf.h"

namespace pell {

using namespace engine;

void CDecoStructure::build(const DataDeco& data, Parts parts) {
  // Without this a second build would pile its parts on the first.
  Clear();
  // Layers and shelves keep pointers into the record, so it must outlive them.
  for (const DataLayer& layer : data.layers) addLayer(create<CDecoLayer>(&layer), layer.id);
  if (parts == Parts::LayersOnly) return;
  for (const DataShelf& shelf : data.shelves) addShelf(create<CDecoShelf>(&shelf), shelf.id);
}

void CDecoStructure::Clear() {
  detachChildren();
  layers_.clear();
  shelves_.clear();
}

void CDecoStructure::addLayer(std::shared_ptr<CDecoLayer> layer, int z) {
  if (layer) layers_.push_back(add(std::move(layer), z));
}

void CDecoStructure::addShelf(std::shared_ptr<CDecoShelf> shelf, int z) {
  if (shelf) shelves_.push_back(add(std::move(shelf), z));
}

CDecoLayer* CDecoStructure::getLayer(int index) const { return entryOr0(layers_, index).get(); }

CDecoShelf* CDecoStructure::getShelf(int index) const { return entryOr0(shelves_, index).get(); }

void CDecoStructure::setDirection(Direction direction) {
  // Any direction but these two counts as a front view.
  const bool back = direction == Direction::BackRight || direction == Direction::BackLeft;
  setFlip(isMirrored(direction), !back);
}

void CDecoStructure::setFlip(bool mirrored, bool front) {
  // The parts take the facing first and the mirroring second, the reverse of this method; both are
  // bool, so a swap would still compile.
  for (const auto& layer : layers_) layer->setDirection(front, mirrored);
  for (const auto& shelf : shelves_) shelf->setDirection(front, mirrored);
}

void CDecoStructure::setSequence(const std::vector<int>& sequence) {
  for (const auto& layer : layers_) layer->setSequence(sequence);
}

void CDecoStructure::runFade(float seconds, bool out) {
  // An earlier fade still running would pull the opacity its own way. This stops the node's other
  // actions too.
  stopActions();
  run(act::fadeTo(seconds, out ? 0 : 255));
}

void CDecoStructure::Update(float seconds) {
  for (const auto& shelf : shelves_) shelf->Update(seconds);
}

bool CDecoStructure::loaded() const {
  // A structure without parts counts as loaded.
  return std::ranges::all_of(layers_, &CDecoLayer::loaded) &&
         std::ranges::all_of(shelves_, &CDecoShelf::loaded);
}

Size CDecoStructure::getOriginalSize() const {
  Size full;
  for (const auto& layer : layers_) {
    const Size size = layer->getOriginalSize();
    // Width and height may come from different layers: 100 by 40 and 60 by 80 give 100 by 80.
    full = {std::max(full.width, size.width), std::max(full.height, size.height)};
  }
  return full;
}

Rect CDecoStructure::getRenderRect() const {
  // The box starts inside out, so that the first drawn layer pulls both corners to itself. From
  // low (50, 40) and high (-50, -40), a layer at (-20, -10) of 30 by 20 gives (-20, -10) and (10,
  // 10).
  Point low = getOriginalSize().middle();
  Point high = -low;
  for (const auto& layer : layers_) {
    const Rect drawn = layer->getRenderRect();
    // A blank layer would stretch the box to a place where nothing is drawn.
    if (drawn.size().empty()) continue;
    low = {std::min(low.x, drawn.x), std::min(low.y, drawn.y)};
    high = {std::max(high.x, drawn.right()), std::max(high.y, drawn.top())};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool CDecoStructure::hitPixel(Point point) const {
  return std::ranges::any_of(layers_, [point](const auto& layer) {
    // Clear pixels let the point through to the other layers, and a layer without a picture can't
    // be hit.
    return layer->getMoviePlay() &&
           layer->getMoviePlay()->getPixel(saturate(point.x), saturate(point.y)).a != 0;
  });
}

}  // namespace pell
