#include "economy/saves/SaveFormat.h"

#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/Numbers.h"
#include "engine/system/Files.h"

namespace pell::save {

namespace {
// Far beyond any play, and with room above for the sums that follow.
constexpr int HighestCount = 100'000'000;
constexpr double HighestLevel = 1e100;
}  // namespace

JsonFile read(std::string_view fileName) {
  const JsonFile file(fileName);
  if (file.root().isObject()) return file;
  // Also one that can't be opened: the next save would replace it all the same.
  engine::files().setAside(fileName);
  return JsonFile(fileName);
}

void write(std::string_view fileName, const Json::Value& document) {
  engine::files().write(fileName, Json::StyledWriter().write(document));
}

Json::Value field(double amount) {
  constexpr double Largest = std::numeric_limits<double>::max();
  return std::isnan(amount) ? 0.0 : std::clamp(amount, -Largest, Largest);
}

int within(JsonView value, int lowest, int highest) {
  return std::clamp(saturate(value.asDouble()), lowest, highest);
}

int count(JsonView value, int lowest) { return within(value, lowest, HighestCount); }

double amount(JsonView value) { return std::max(value.asDouble(), 0.0); }

double level(JsonView value, double lowest) {
  return std::clamp(value.asDouble(), lowest, HighestLevel);
}

}  // namespace pell::save
