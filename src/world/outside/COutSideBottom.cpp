/*
 * Rebuilds what surrounds the store whenever the field's size is set: the old pieces are cleared,
 * then the garden, the kerb and the three wall caps are added. The sprites are added to the ground
 * and also listed here, so that they can later be faded, tinted and detached. Layouts have to be
 * added before setField, which looks one up only at that moment.
 */
#include "world/outside/COutSideBottom.h"

#include "core/util/Lookup.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

std::shared_ptr<Sprite> place(std::string_view picture, Block block, Point offset, int z) {
  const auto sprite = CGroundMgr::getInstance().add(create<Sprite>(picture), z);
  sprite->setPosition(blockToWorld(block) + offset);
  return sprite;
}

}  // namespace

void COutSideBottom::addLayout(DataOutSideBottom layout) {
  const int area = layout.fieldArea;
  layouts_.insert_or_assign(area, std::move(layout));
}

const DataOutSideBottom* COutSideBottom::getData(int fieldArea) const {
  return findValue(layouts_, fieldArea);
}

void COutSideBottom::setField(int width, int height) {
  Clear();
  // Layouts are keyed by area alone, so a field of 6 by 8 and one of 8 by 6 both look up 48.
  // Without a match there is no garden, but the kerb and caps are still built.
  if (const DataOutSideBottom* layout = getData(width * height)) buildGarden(*layout);
  buildKerb(width, height);
  buildWallCaps(width, height);
}

void COutSideBottom::buildGarden(const DataOutSideBottom& layout) {
  for (const auto& entry : layout.tiles) {
    COutSideTile& tile = *tiles_.emplace_back(std::make_unique<COutSideBottomTile>());
    // The point comes before the build, because COutSideTile::addDeco positions a decoration by
    // it.
    tile.setPoint(entry.block);
    CGroundMgr::getInstance().buildOutSideBottom(&tile, entry.uid, entry.direction);
  }
}

void COutSideBottom::buildKerb(int width, int height) {
  constexpr std::string_view Kerb = "floor_outside.png";
  // Block 0 gets no kerb: a width of 4 gives pieces at x 1, 2 and 3, and a width of 1 gives none.
  for (int x = 1; x < width; ++x) {
    const auto kerb = place(Kerb, {x, height}, {22, 4}, Depth::FieldEdge);
    kerb->setMirrored(true);
    edgeSprites_.push_back(kerb);
  }
  for (int y = 1; y < height; ++y) {
    edgeSprites_.push_back(place(Kerb, {width, y}, {-22, 4}, Depth::FieldEdge));
  }
}

void COutSideBottom::buildWallCaps(int width, int height) {
  wallSprites_ = {place("wall_outside_top.png", {0, 0}, {0, 140}, Depth::Wall),
                  place("wall_outside_right.png", {width - 1, 0}, {6, 52}, Depth::Wall),
                  place("wall_outside_left.png", {0, height - 1}, {-6, 52}, Depth::Wall)};
}

void COutSideBottom::Clear() {
  // Each tile deletes its decorations in its own Clear, so this has to run before the tiles are
  // destroyed.
  for (const auto& tile : tiles_) tile->Clear();
  tiles_.clear();
  for (auto* sprites : {&edgeSprites_, &wallSprites_}) {
    for (const auto& sprite : *sprites) sprite->detach();
    sprites->clear();
  }
}

COutSideTile* COutSideBottom::getTile(Block block) const {
  return findObject(tiles_, &CTileNode::getPoint, block);
}

void COutSideBottom::fadeWalls(bool faded) {
  for (const auto& sprite : wallSprites_)
    sprite->run(act::fadeTo(WallFadeSeconds, faded ? 0 : 255));
}

void COutSideBottom::setColor(Color color, bool walls) {
  // The walls flag covers the kerb too; the garden tiles are coloured whatever it says.
  if (walls) {
    for (const auto& sprite : wallSprites_) sprite->setTint(color);
    for (const auto& sprite : edgeSprites_) sprite->setTint(color);
  }
  for (const auto& tile : tiles_) tile->setColor(color);
}

}  // namespace pell
