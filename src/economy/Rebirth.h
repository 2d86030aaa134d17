// Trading the current run for enchant stones and a higher rebirth level.
#pragma once

namespace pell {

struct RebirthDeal {
  double stones = 0;
  int price = 0;  // cash
};

// Settles the deal, starts the run over and saves. All of it happens in this one call, so the files
// reach the disk together: no interruption keeps both the stones and the old run, or neither.
// Rebuilding the store is left to the caller.
void beReborn(const RebirthDeal& deal);

}  // namespace pell
