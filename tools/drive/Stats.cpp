#include "drive/Stats.h"

#include "engine/base/Misses.h"
#include "engine/scene/Node.h"

namespace pell {
namespace {

std::vector<Stats::Character> livingCharacters() { return {}; }

}  // namespace

Stats Stats::gather() { return {engine::Node::liveCount(), livingCharacters(), engine::misses()}; }

}  // namespace pell
