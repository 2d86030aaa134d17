// One entry of character.json with its sub-records. Every key is optional.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataAni.h"
#include "core/data/DataCharSpecial.h"
#include "core/data/DataPrice.h"
#include "core/data/DataReport.h"
#include "engine/base/Geometry.h"

namespace pell {

struct DataEmploy {
  explicit DataEmploy(const JsonView& json);

  int energy;
  int coin;
  int exp;
  int time;
  int cash;
};

struct DataProperty {
  explicit DataProperty(const JsonView& json);

  int speed;  // local units a second, 44 to a block; always a pace that moves forward
};

struct DataCustomer {
  explicit DataCustomer(const JsonView& json);

  std::vector<int> goods;
  std::array<int, 2> get;
};

// Where the character's balloons sit.
struct DataEmotion {
  explicit DataEmotion(const JsonView& json);

  engine::Point timer;
  engine::Point gauge;
  engine::Point result;
  engine::Point balloon;
  engine::Point siren;
};

struct DataCharLayerData {
  explicit DataCharLayerData(const JsonView& json);  // [name, points]

  std::string name;
  std::vector<engine::Point> points;
};

struct DataCharLayer {
  explicit DataCharLayer(const JsonView& json);

  std::optional<DataCharLayerData> frontFront;
  std::optional<DataCharLayerData> frontBack;
  std::optional<DataCharLayerData> backFront;
  std::optional<DataCharLayerData> backBack;
};

struct DataCharThumbFrame {
  std::vector<engine::Point> points;
};

struct DataCharThumb {
  explicit DataCharThumb(const JsonView& json);

  std::map<std::string, DataCharThumbFrame> frames;
};

// A character's script and the event handlers ("on...") that it defines.
struct DataCharLua {
  void findFunction();
  bool haveFunction(const std::string& handler) const { return handlers.contains(handler); }

  std::string name;
  std::string script;
  std::set<std::string> handlers;
};

struct DataChar {
  DataChar() = default;
  explicit DataChar(const JsonView& json);

  const DataAni* getAni(std::string_view aniName) const;

  unsigned uid = 0;
  int type = 0;
  int grade = 0;
  std::string name;
  std::string icon;
  std::optional<DataPrice> price;
  std::optional<DataEmploy> employ;
  std::optional<DataCharLua> lua;
  std::optional<DataProperty> property;
  std::array<int, 2> level{};
  std::optional<DataReport> report;
  std::optional<DataEmotion> emotion;
  std::optional<DataCustomer> customer;
  std::array<engine::Point, 4> eatStanding{};  // where the meal is held, by direction
  std::array<engine::Point, 4> eatSitting{};
  engine::Point sitOffset;
  std::shared_ptr<const DataCharSpecial> special;
  std::string info;
  std::optional<DataCharLayer> charLayer;
  std::optional<DataCharThumb> thumb;
  std::vector<DataAni> ani;
  std::map<std::string, std::vector<std::string>> sound;  // names by type
};

}  // namespace pell
