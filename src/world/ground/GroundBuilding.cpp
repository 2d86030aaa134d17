// Building decorations on the ground, one by one or a whole store.
#include <algorithm>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "world/Field.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

namespace {

using enum DecoType;

constexpr unsigned PlainFloor = 10001;
constexpr unsigned PlainWall = 20001;

CDecoMgr& decorations() { return CDecoMgr::getInstance(); }

// An unknown uid gives None, which buildRank puts last.
DecoType typeOf(unsigned uid) {
  const DataDeco* data = decorations().getData(uid);
  return data ? data->type : None;
}

// Without a tile nothing is created, so no decoration is left standing nowhere. Null covers both a
// missing tile and a failed creation.
CDeco* createOn(CTileNode* tile, unsigned uid, Direction direction) {
  CDeco* deco = tile ? CDeco::create(uid, direction) : nullptr;
  if (deco) tile->addDeco(deco);
  return deco;
}

// The room comes before its furniture, and a door after the wall that it hides.
std::ptrdiff_t buildRank(DecoType type) {
  // The rank is the place in this list: Floor 0, Wall 2, Door 4. A type that is not listed is
  // found at the end and gets 5, so all furniture shares the last rank.
  constexpr std::array first{Floor, OutsideFloor, Wall, WallDeco, Door};
  return std::ranges::find(first, type) - first.begin();
}

}  // namespace

// Chooses the builder by the type in the uid's record. An unknown uid is turned away first, so the
// default case sees only types that have a record.
CDeco* CGroundMgr::build(unsigned uid, Block block, Direction direction) {
  if (!decorations().getData(uid)) return nullptr;
  switch (typeOf(uid)) {
    case Floor:
      return buildFloor(uid, block);
    case Wall:
      return buildWall(uid, block);
    case WallDeco:
      return buildWallDeco(uid, block);
    case Moulding:
      return buildWallMoulding(uid, block);
    case Door: {
      // A door is created facing FrontLeft whatever direction was asked for. Hiding the walls
      // comes after, as it reads the door's block; if no door was built, it does nothing.
      CDeco* door = buildDeco(uid, block, Direction::FrontLeft);
      ShowWallinDoor(door, false);
      return door;
    }
    case OutsideFloor:
      return buildOutSideFloor(uid, block);
    case OutsideObject:
    case OutsideBuilding:
    case OutsideReserved:
    case OutsideManufacture:
      // Table coordinates count from 0, so negative ones are refused before they are converted to
      // the grid's.
      if (block.x < 0 || block.y < 0) return nullptr;
      return buildOutSideObject(uid, OutsideGrid::fromTable(block.x, block.y), direction);
    case Sign:
      return buildSign(uid, direction);
    default:
      return buildDeco(uid, block, direction);
  }
}

// A tile has one piece of such a type: the same one stays, any other makes way.
CDeco* CGroundMgr::replaceOn(CTileNode* tile, DecoType type, unsigned uid) {
  // Both checks come before the old piece is removed, so a wrong uid cannot leave the tile bare.
  if (!tile || !decorations().getData(uid)) return nullptr;
  if (CDeco* old = tile->getDecoByType(type)) {
    // Null here means that nothing had to be built: floor 10001 on a tile that already has floor
    // 10001 stays as it is.
    if (old->getUID() == uid) return nullptr;
    // Removed from the tile first, since the tile holds only a plain pointer to it.
    tile->removeDeco(old);
    CDeco::free(old);
  }
  return createOn(tile, uid, Direction::FrontLeft);
}

CDeco* CGroundMgr::buildFloor(unsigned uid, Block block) {
  return replaceOn(getTileNode(block), Floor, uid);
}

CDeco* CGroundMgr::buildWall(unsigned uid, Block block) {
  return replaceOn(getTileNode(block), Wall, uid);
}

CDeco* CGroundMgr::buildWallDeco(unsigned uid, Block block) {
  return replaceOn(getTileNode(block), WallDeco, uid);
}

CDeco* CGroundMgr::buildWallMoulding(unsigned uid, Block block) {
  return replaceOn(getTileNode(block), Moulding, uid);
}

CDeco* CGroundMgr::buildOutSideFloor(unsigned uid, Block block) {
  return replaceOn(getOutSideTile(block), OutsideFloor, uid);
}

CDeco* CGroundMgr::buildDeco(unsigned uid, Block block, Direction direction) {
  return createOn(getTileNode(block), uid, direction);
}

CDeco* CGroundMgr::buildOutSideObject(unsigned uid, Block block, Direction direction) {
  return createOn(getOutSideTile(block), uid, direction);
}

CDeco* CGroundMgr::buildOutSideBottom(CTileNode* tile, unsigned uid, Direction direction) {
  return createOn(tile, uid, direction);
}

// Signs stand at the far ends of the two wall lines. In a field of 10 by 8 the last block is
// (9,7), so FrontLeft gives (9,0) and any other direction (0,7).
Block CGroundMgr::signBlock(Direction direction) const {
  const Block last = Field::end() - Block{1, 1};
  return direction == Direction::FrontLeft ? Block{last.x, 0} : Block{0, last.y};
}

CDeco* CGroundMgr::buildSign(unsigned uid, Direction direction) {
  return buildDeco(uid, signBlock(direction), direction);
}

// Asks only whether the block is on the store's grid and the uid has a record. Neither the current
// field nor what already stands there is considered.
bool CGroundMgr::canBuild(unsigned uid, Block block) const {
  return StoreGrid::contains(block) && decorations().getData(uid);
}

// The walls behind a door are hidden, not removed, so they can come back when it goes. Only pieces
// present at the time of the call are affected, which is why a store is built with its doors last
// among the room's pieces.
void CGroundMgr::ShowWallinDoor(const CDeco* door, bool show) {
  if (!door) return;
  const Block first = door->getBlockPoint();
  // The second block follows the wall line: a door at (3,0) also covers (4,0), one at (0,3) also
  // covers (0,4).
  for (const Block block : {first, first + (first.y != 0 ? Block{0, 1} : Block{1, 0})}) {
    const CTileNode* tile = getTileNode(block);
    if (!tile) continue;
    for (const DecoType type : {Wall, WallDeco}) {
      if (CDeco* covered = tile->getDecoByType(type)) covered->setVisible(show);
    }
  }
}

void CGroundMgr::expandField(int width, int height) {
  auto& share = CGameShare::getInstance();
  // The size is stored before the fills because they work on the new field. It is clamped to the
  // grid, so every block of the field has a tile.
  share.fieldWidth = std::clamp(width, 0, StoreGrid::Side);
  share.fieldHeight = std::clamp(height, 0, StoreGrid::Side);
  fillEmptyFloors();
  fillEmptyWalls();
  bottom_.setField(share.fieldWidth, share.fieldHeight);
  sortOutSideDeco();
}

// Lays the plain floor only where there is none, so floors already chosen survive an expansion.
// Row 0 and column 0 are left out, as they carry the walls.
void CGroundMgr::fillEmptyFloors() {
  const Block end = Field::end();
  for (int x = 1; x < end.x; ++x) {
    for (int y = 1; y < end.y; ++y) {
      if (!getTileNode({x, y})->getDecoByType(Floor)) buildFloor(PlainFloor, {x, y});
    }
  }
  for (const auto& zone : zones_) zone->fillEmptyFloors();
}

void CGroundMgr::fillEmptyWalls() {
  // Walks the two wall lines in turn, (1,0), (2,0) and on, then (0,1), (0,2) and on. The corner
  // (0,0) gets no wall.
  for (const Block step : {Block{1, 0}, Block{0, 1}}) {
    for (Block block = step; Field::contains(block); block = block + step) {
      const CTileNode* tile = getTileNode(block);
      if (tile->getDecoByType(Door)) {
        // With a door at (3,0) this moves on to (4,0) and the loop's own step to (5,0), so no
        // plain wall is put into the door's second block.
        block = block + step;  // a door is two blocks wide
      } else if (!tile->getDecoByType(Wall)) {
        buildWall(PlainWall, block);
      }
    }
  }
  // A sign's block depends on the size of the field, so the signs are moved to the new ends of the
  // walls.
  for (CDeco* sign : decorations().getGroup(Sign)) addDeco(sign, signBlock(sign->getDirection()));
}

// A theme without a start layout is no failure: nothing changes and the answer is still true.
bool CGroundMgr::LoadStartThemaStore(unsigned themaUid) {
  auto& themas = PellDecoMgr::getInstance();
  const DecoThemaInfo* layout = themas.GetDecoStartThemaInfo(themaUid);
  if (!layout) return true;
  // This covers the field with plain floors and walls first. The layout's own pieces then replace
  // them one by one, and blocks that the layout leaves out stay plain.
  expandField(layout->width, layout->height);

  std::vector<BuildEntry> entries;
  const auto enter = [&](const DecoQuestInfo& row) {
    themas.AddDisplayDecoCount(row.category);
    themas.AddBuildDecoInfo(&row);
    // The row's UID becomes the save id, and decoUID names the decoration to build.
    entries.push_back({row.UID, row.decoUID, {row.x, row.y}, Direction{row.direction}, row.order});
  };
  for (const DecoQuestInfo& row : layout->decos) enter(row);
  if (const DecoThemaInfo* thema = themas.GetDecoThemaInfo(themaUid)) {
    for (const DecoQuestData& quest : thema->quests) {
      // Only decorations of cleared quests are added, and of those only the ones meant to be
      // built.
      if (!quest.cleared || !quest.info->isBuild()) continue;
      enter(*quest.info);
      PellProductMgr::getInstance().AddDisplayProduct(quest.info->category);
    }
  }
  // Layout and quest rows are built from one list, so that a quest's door still comes after the
  // layout's walls.
  buildAll(std::move(entries));
  wallet().SaveProducts();
  return true;
}

void CGroundMgr::buildAll(std::vector<BuildEntry> entries) {
  const auto sortBuildDeco = [](const BuildEntry& a, const BuildEntry& b) {
    const auto rank = [](const BuildEntry& entry) {
      // Type goes before order: a wall with order 9 gives (2, 9) and precedes a door with order 1,
      // which gives (4, 1). Order decides only within a rank, and the stable sort keeps equal
      // entries as they were listed.
      return std::pair(buildRank(typeOf(entry.uid)), entry.order);
    };
    return rank(a) < rank(b);
  };
  std::ranges::stable_sort(entries, sortBuildDeco);
  for (const BuildEntry& entry : entries) {
    CDeco* deco = build(entry.uid, entry.block, entry.direction);
    // A save id of 0 means the entry has none, so its decoration is built but not registered.
    if (!deco || entry.sid == 0) continue;
    // The id is set on the decoration as well as in the manager, because the tiles' search by save
    // id reads it from the decoration.
    deco->setSID(entry.sid);
    decorations().setSID(entry.sid, deco);
  }
}

}  // namespace pell
