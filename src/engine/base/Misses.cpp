/*
 * Keeps the misses in one vector for the whole process, searching it before each addition so that
 * repeats are dropped.
 */
#include "engine/base/Misses.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string> recorded;
}

void recordMiss(std::string_view kind, std::string_view name) {
  std::string entry = std::string(kind).append(":").append(name);
  if (std::ranges::find(recorded, entry) == recorded.end()) recorded.push_back(std::move(entry));
}

const std::vector<std::string>& misses() { return recorded; }

void forgetMisses() { recorded.clear(); }

}  // namespace engine
