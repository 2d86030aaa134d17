// The records of outside.json: backgrounds, the street's zones, and the garden of each field size.
#pragma once

#include <string>
#include <vector>

#include "core/data/DataPrice.h"
#include "world/Grid.h"

namespace pell {

class JsonView;

struct DataOutSideBack {
  struct Piece {
    engine::Point position;  // of its bottom left corner
    std::string sprite;
  };

  explicit DataOutSideBack(const JsonView& json);

  int uid = 0;
  std::string name;
  DataPrice price;
  std::string image;
  std::string plist;
  std::vector<Piece> pieces;
};

struct DataOutSide {
  explicit DataOutSide(const JsonView& json);

  int uid = 0;
  DataPrice price;
  Block first;
  Block end;  // one past the last block on both axes
};

struct DataOutSideBottom {
  struct Tile {
    Block block;
    unsigned uid = 0;
    Direction direction{};
  };

  explicit DataOutSideBottom(const JsonView& json);

  int fieldArea = 0;  // width x height of the field that it surrounds
  std::vector<Tile> tiles;
};

}  // namespace pell
