/*
 * Takes a snapshot of the node count, the characters and the engine's misses, read at the moment
 * of the call.
 */
#include "drive/Stats.h"

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "core/CGameShare.h"
#include "core/util/Numbers.h"
#include "engine/base/Misses.h"
#include "engine/scene/Node.h"

namespace pell {
namespace {

std::vector<Stats::Character> livingCharacters() {
  std::vector<Stats::Character> list;
  const auto* manager = CCharMgr::findInstance();
  // Without a manager there are no characters to report, which isn't an error.
  if (!manager) return list;
  for (const auto& character : manager->getCharacters()) {
    // The node's own origin in the scene, less the visible corner.
    list.push_back({underlying(character->getType()), std::string(character->getAiName()),
                    character->pointToScene({}) - CGameShare::getInstance().visibleOrigin});
  }
  return list;
}

}  // namespace

Stats Stats::gather() { return {engine::Node::liveCount(), livingCharacters(), engine::misses()}; }

}  // namespace pell
