// What the player has achieved and would miss, at one moment.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pell::stress {

struct Progress {
  static Progress now();

  // By subject. The numbers of one subject belong together: a restart must bring back a set that
  // the player once had, whichever files it is spread over.
  std::map<std::string, std::vector<double>> subjects;
  double gold = 0;
  double gems = 0;
};

}  // namespace pell::stress
