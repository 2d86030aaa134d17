// The "inputs" case: saves, tables, settings or the remote reply are spoilt, and the game must
// start and be played all the same.
#pragma once

#include "stress/Mutation.h"
#include "stress/Players.h"

namespace pell::stress {

class Inputs {
 public:
  explicit Inputs(const Players& players);

  void spoilAndPlay(Case& current) const;

 private:
  const Players& players_;
  std::map<std::string, Mutable> tables_;  // by file name
};

}  // namespace pell::stress
