/*
 * Turns JSON records into plain structs for the backgrounds, the street's zones and the gardens.
 * Values that decide how much gets built are kept in bounds on the way: zone corners and field
 * sides are clamped, and garden tiles off the outside grid are dropped.
 */
#include "world/outside/DataOutSide.h"

#include "core/data/JsonGeometry.h"
#include "core/util/JsonView.h"

namespace pell {

namespace {

// Kept on the grid, so that a mistyped zone cannot ask for millions of tiles.
Block zoneCorner(const JsonView& x, const JsonView& y) {
  // The upper limit is Side itself rather than Side - 1, because a zone's end corner lies one past
  // its last block.
  return OutsideGrid::fromTable(std::clamp(x.asInt(), 0, OutsideGrid::Side),
                                std::clamp(y.asInt(), 0, OutsideGrid::Side));
}

}  // namespace

DataOutSideBack::DataOutSideBack(const JsonView& json)
    : uid(json["uid"].asInt()),
      name(json["name"].asString()),
      price(json["price"]),
      image(json["image"].asString()),
      plist(json["plist"].asString()) {
  for (const JsonView row : json["block"]) {
    pieces.push_back({pointOf(row), row[2].asString()});
  }
}

DataOutSide::DataOutSide(const JsonView& json)
    : uid(json["uid"].asInt()),
      price(json["price"]),
      first(zoneCorner(json["block"][0], json["block"][1])),
      end(zoneCorner(json["block"][2], json["block"][3])) {}

DataOutSideBottom::DataOutSideBottom(const JsonView& json) {
  const auto side = [&](std::size_t axis) {
    return std::clamp(json["field"][axis].asInt(), 0, StoreGrid::Side);
  };
  // This product is the key under which COutSideBottom files the layout.
  fieldArea = side(0) * side(1);
  for (const JsonView row : json["tile"]) {
    const Block block{row[0].asInt(), row[1].asInt()};
    if (!OutsideGrid::contains(block)) continue;
    tiles.push_back({block, row[2].asUInt(), row[3].as<Direction>()});
  }
}

}  // namespace pell
