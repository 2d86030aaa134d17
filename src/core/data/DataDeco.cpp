/*
 * Turns one decoration record into a DataDeco. The initializer list reads the plain fields, and
 * the constructor body then fills the delays, the optional top, the lines, the structure and the
 * animations. The lookups at the end search the record's own vectors, so a pointer they return
 * holds only as long as the record and those vectors stay unchanged.
 */
#include "core/data/DataDeco.h"

#include <algorithm>

#include "core/data/JsonGeometry.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"

namespace pell {
namespace {

// No footprint or offset is longer than the store's grid, whatever the table says.
constexpr int LongestReach = 50;

// Each number is clamped by itself and keeps its sign: [60, -3] becomes {50, -3}.
DataDeco::Offset offsetOf(JsonView pair) {
  const auto reach = [](JsonView blocks) {
    return std::clamp(blocks.asInt(), -LongestReach, LongestReach);
  };
  return {reach(pair[0]), reach(pair[1])};
}

// An effect is a flat array: items 0 and 1 are its point, item 2 its file.
DataDecoAnimation animationOf(JsonView json) {
  DataDecoAnimation animation{.name = json["name"].asString(), .seq = json["seq"].asList<int>()};
  for (JsonView effect : json["effect"]) {
    animation.effects.push_back({pointOf(effect), effect[2].asString()});
  }
  return animation;
}

// Ids are handed out in file order from one counter: layer, shelf, char, layer get 0, 1, 2, 3. A
// part of another type takes no id, so it leaves no gap.
void readStructure(DataDeco& deco, JsonView parts) {
  for (JsonView part : parts) {
    const std::string type = part["type"].asString();
    if (type == "layer") {
      deco.layers.push_back({deco.structureSize++, part["front"].asString(),
                             part["front_r"].asString(), part["back"].asString(),
                             part["back_r"].asString(), part["flip"].asBool(true)});
    } else if (type == "shelf") {
      deco.shelves.push_back({deco.structureSize++, part["x"].asInt(), part["y"].asInt()});
    } else if (type == "char") {
      // Without such a part charId keeps its 0, which is also the id of the first part.
      deco.charId = deco.structureSize++;
    }
  }
}

}  // namespace

// The third item of "staff" is reduced by remainder, so 5 turns become 1; a negative count keeps
// its sign, as -1 stays -1.
DataDeco::DataDeco(const JsonView& json)
    : uid(json["uid"].asUInt()),
      name(json["name"].asString()),
      type(json["type"].as<DecoType>()),
      goodsType(json["goods_type"].asUInt()),
      making(json["category"].asString() == "MAKING"),
      center(pointOf(json["center"])),
      width(offsetOf(json["collision"]).x),
      height(offsetOf(json["collision"]).y),
      buildTime(json["build_time"][0].asFloat()),
      balloonOffset(pointOf(json["build_time"][1], json["build_time"][2])),
      numDir(json["numDir"].asUInt()),
      unfront(json["unfront"].asBool()),
      staff(offsetOf(json["staff"])),
      staffTurn(json["staff"][2].asInt() % 4),
      sit(pointOf(json["sit"])) {
  for (std::size_t i = 0; i < std::size(delayTime); ++i) {
    delayTime[i] = json["delay_time"][i].asFloat();
  }
  // onDeco stays empty when the record has no "ondeco", so its presence tells whether others can
  // stand on top.
  if (const JsonView top = json["ondeco"]; top.exists()) {
    onDeco = {pointOf(top["x"], top["y"]), top["goods_type"].asList<unsigned>()};
  }
  for (JsonView head : json["line"]) lines.push_back(offsetOf(head));
  readStructure(*this, json["sprite"]["structure"]);
  for (JsonView animation : json["sprite"]["animation"]) {
    animations.push_back(animationOf(animation));
  }
}

// Layers and shelves draw on the same ids, so an id found here is not found among the shelves.
const DataLayer* DataDeco::getLayerBy(int id) const { return findRow(layers, &DataLayer::id, id); }

const DataShelf* DataDeco::getShelfBy(int id) const { return findRow(shelves, &DataShelf::id, id); }

const DataDecoAnimation* DataDeco::getAnimation(std::string_view animationName) const {
  return findRow(animations, &DataDecoAnimation::name, animationName);
}

}  // namespace pell
