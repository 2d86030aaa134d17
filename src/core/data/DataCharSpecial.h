// The "special" block of a character: when it visits and how its touch game is played.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataPrice.h"

namespace pell {

struct DataCharSpecial {
  // The record of the block's "type"; none for a type the game doesn't know.
  static std::shared_ptr<const DataCharSpecial> create(const JsonView& json);

  virtual ~DataCharSpecial() = default;
  virtual void Parsing(const JsonView& json);

  std::string type;
  std::string callType;
  std::string icon;
  std::optional<DataPrice> call;
  std::optional<DataPrice> resetWait;
  long time = 0;      // seconds
  long timeline = 0;  // seconds
  float tour = 0;
  std::vector<unsigned> roulette;
  std::vector<unsigned> drop;
};

struct DataCharSpecialAttack : DataCharSpecial {
  void Parsing(const JsonView& json) override;

  int success = 0;
  int fail = 0;
  float attackTime = 0;
};

struct DataCharSpecialRich : DataCharSpecial {
  struct Order {
    unsigned id = 0;
    int count = 0;
  };

  void Parsing(const JsonView& json) override;

  float click = 0;
  std::vector<std::vector<Order>> pattern;
};

}  // namespace pell
