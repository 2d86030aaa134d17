// One record of decos2.json: what a decoration is, the room it takes, where people stand at it and
// the pictures it is drawn from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DecoType.h"
#include "engine/base/Geometry.h"

namespace pell {

class JsonView;

// A picture of the decoration, by view. An `_r` movie stands in for the mirrored view.
struct DataLayer {
  int id = 0;
  std::string front;
  std::string front_r;
  std::string back;
  std::string back_r;
  bool flip = true;
};

// A spot where goods are drawn.
struct DataShelf {
  int id = 0;
  int x = 0;
  int y = 0;
};

struct DataDecoAnimation {
  struct Effect {
    engine::Point at;
    std::string file;
  };
  std::string name;
  std::vector<int> seq;
  std::vector<Effect> effects;
};

struct DataDeco {
  // In blocks, for a decoration that faces front left.
  struct Offset {
    int x = 0;
    int y = 0;
  };
  // The top of a decoration that others can stand on.
  struct OnDeco {
    engine::Point point;
    std::vector<unsigned> goodsTypes;
  };

  DataDeco() = default;
  explicit DataDeco(const JsonView& json);

  const DataLayer* getLayerBy(int id) const;
  const DataShelf* getShelfBy(int id) const;
  int getStructureSize() const { return structureSize; }
  const DataDecoAnimation* getAnimation(std::string_view animationName) const;
  int getCapacity() const { return 10; }

  unsigned uid = 0;
  std::string name;
  DecoType type = DecoType::None;
  unsigned goodsType = 0;
  bool making = false;
  engine::Point center;
  int width = 0;  // of the footprint, in blocks
  int height = 0;
  float buildTime = 0;  // "build_time" holds this and the balloon's offset
  engine::Point balloonOffset;
  unsigned numDir = 0;
  float delayTime[3] = {};
  std::optional<OnDeco> onDeco;
  bool unfront = false;  // customers may take its goods from any side
  std::vector<Offset> lines;
  Offset staff;
  int staffTurn = 0;  // quarter turns from the decoration's direction to the clerk's
  engine::Point sit;

  // Layers, shelves and the character's spot share one run of ids, which is their drawing order.
  std::vector<DataLayer> layers;
  std::vector<DataShelf> shelves;
  int charId = 0;
  int structureSize = 0;
  std::vector<DataDecoAnimation> animations;
};

}  // namespace pell
