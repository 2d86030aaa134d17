// One entry of clerkparts.json: a head, a body or another layer that a clerk can wear.
#pragma once

#include <optional>
#include <string>

#include "core/data/DataAni.h"
#include "core/data/DataPrice.h"
#include "core/data/DataReport.h"

namespace pell {

struct DataParts {
  DataParts() = default;
  explicit DataParts(const JsonView& json);

  unsigned pid = 0;
  std::string name;
  int type = 0;  // the slot it fills
  int gender = 0;
  int point = 0;
  bool basic = false;
  std::optional<DataPrice> price;
  std::optional<DataAni> ani;
  std::optional<DataReport> report;
};

}  // namespace pell
