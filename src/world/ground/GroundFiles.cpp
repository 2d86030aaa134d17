// The layout files with which a store is inspected or tried out from the debug console.
#include <json/json.h>

#include <algorithm>

#include "characters/CCharMgr.h"
#include "characters/clerks/CCharClerk.h"
#include "core/util/JsonView.h"
#include "core/util/Numbers.h"
#include "engine/system/Files.h"
#include "world/decorations/CDeco.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

namespace {

// The fold appends from left to right, so the order of the arguments is the order of the columns:
// rowOf(7, 2) gives [7, 2].
template <class... Values>
Json::Value rowOf(Values... values) {
  Json::Value row(Json::arrayValue);
  (row.append(values), ...);
  return row;
}

bool writeJson(std::string name, const Json::Value& document) {
  // The ending is added only if ".json" occurs nowhere in the name, so "a" becomes "a.json" while
  // "a.json.old" stays as it is.
  if (name.find(".json") == std::string::npos) name += ".json";
  engine::files().write(name, document.toStyledString());
  return engine::files().flush();
}

}  // namespace

bool CGroundMgr::saveStore(const std::string& name) {
  Json::Value document;
  // Set up front, so that a store without clerks still writes an empty array under each key.
  for (const char* key : {"decos", "clerks", "employs"}) document[key] = Json::arrayValue;

  std::vector<CTileNode*> tiles = fieldTiles();
  std::ranges::reverse(tiles);
  for (const CTileNode* tile : tiles) {
    std::deque<CDeco*> decos = tile->getDecoList();
    // Within a tile the lower floors are written first, and decos on the same floor keep the
    // tile's order.
    std::ranges::stable_sort(decos, {}, &CDeco::getFloor);
    for (const CDeco* deco : decos) {
      const Block block = deco->getBlockPoint();
      // loadStore reads the first six columns by index, so a change of their order has to be made
      // in both places. It does not read the last, the SID.
      document["decos"].append(rowOf(deco->getUID(), underlying(deco->getType()), block.x, block.y,
                                     underlying(deco->getDirection()), deco->getFloor(),
                                     deco->getSID()));
    }
  }

  const auto& characters = CCharMgr::getInstance();
  for (const auto& hired : characters.getBuyClerks()) {
    document["clerks"].append(rowOf(hired->getUID(), hired->getName()));
  }
  for (const auto& character : characters.getCharacters()) {
    // The list holds other characters too; the cast yields null for those and they are skipped.
    if (const auto* clerk = dynamic_cast<const CCharClerk*>(character.get())) {
      const CDeco* counter = clerk->getAttachDeco();
      // A clerk attached to no deco is written with 0 in place of the counter's UID.
      document["employs"].append(rowOf(clerk->getUID(), counter ? counter->getUID() : 0));
    }
  }
  return writeJson(name, document);
}

bool CGroundMgr::loadStore(const std::string& file) {
  const JsonFile layout(file);
  if (!layout) return false;

  const JsonView size = layout.root()["size"];
  // The field gets its size before buildAll places anything on it.
  expandField(size[0].asInt(), size[1].asInt());
  std::vector<BuildEntry> entries;
  for (const JsonView row : layout.root()["decos"]) {
    entries.push_back({row[0].asUInt(),
                       row[1].asUInt(),
                       {row[2].asInt(), row[3].asInt()},
                       row[4].as<Direction>(),
                       row[5].asInt()});
  }
  buildAll(std::move(entries));
  return true;
}

bool CGroundMgr::saveOutSideBase(const std::string& name) const {
  std::vector<const CDeco*> floors;
  // Each zone is handed the same list, so the floors end up in the order of zones_.
  for (const auto& zone : zones_) zone->Save(floors);

  Json::Value document;
  document["outside"] = Json::arrayValue;
  for (const CDeco* floor : floors) {
    const Block block = floor->getBlockPoint();
    // The first three columns, x, y and UID, are in the order in which readOutSideBase takes them
    // from a row.
    document["outside"].append(
        rowOf(block.x, block.y, floor->getUID(), underlying(floor->getDirection())));
  }
  return writeJson(name, document);
}

}  // namespace pell
