// What a character, a clerk's part or a decoration costs, and what unlocks it.
#pragma once

namespace pell {

class JsonView;

struct DataPrice {
  DataPrice() = default;
  explicit DataPrice(const JsonView& json);

  int coin = 0;
  int cash = 0;
  int cycle = 0;
  int level = 0;
  int friends = 0;
  int maxPopular = 0;
  unsigned lockGroupQuest = 0;
  unsigned lockChallenge = 0;
};

}  // namespace pell
