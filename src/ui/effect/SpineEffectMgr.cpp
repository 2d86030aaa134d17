/*
 * Reads the effect table into rows, finds them by number, and takes finished effects out of the
 * scene. A reload clears the rows, so a row's pointer must not be kept across it.
 */
#include "ui/effect/SpineEffectMgr.h"

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "engine/base/Misses.h"

namespace pell {

bool SpineEffectMgr::LoadData() {
  ClearTable();
  const JsonFile table("Table/SpineEffectTable.json");
  for (JsonView row : table.root()) {
    rows_.push_back({.UID = row["UID"].as<EffectId>(),
                     .loop = row["loop"].asBool(),
                     .scale = row["scale"].asFloat(),
                     .type = row["type"].asInt(),
                     .resourceName = row["resourceName"].asString(),
                     .aniName = row["aniName"].asString(),
                     .soundUID = row["soundUID"].asUInt()});
  }
  return bool(table);
}

const EffectInfo* SpineEffectMgr::GetEffectInfo(EffectId uid) const {
  const EffectInfo* info = findRow(rows_, &EffectInfo::UID, uid);
  if (!info) engine::recordMiss("effect", std::to_string(underlying(uid)));
  return info;
}

void SpineEffectMgr::RemoveEffect(engine::Node& effect) {
  // Holds the effect through both steps, as the list and the parent may be its last owners.
  const engine::NodePtr kept = effect.shared();
  std::erase(fieldEffects_, kept);
  effect.detach();
}

}  // namespace pell
