// The table of skeleton effects: which animation of which skeleton each effect number plays.
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Node.h"
#include "ui/effect/EffectId.h"

namespace pell {

struct EffectInfo {
  EffectId UID{};
  bool loop = false;
  float scale = 1;
  int type = 0;
  std::string resourceName;  // the skeleton's files, without their endings
  std::string aniName;
  unsigned soundUID = 0;
};

class SpineEffectMgr : public Singleton<SpineEffectMgr> {
 public:
  bool LoadData();
  void ClearTable() { rows_.clear(); }
  void Clear() { ClearTable(); }
  // An unknown number is a recorded miss and none.
  const EffectInfo* GetEffectInfo(EffectId uid) const;
  const std::vector<EffectInfo>& rows() const { return rows_; }

  void Init() { ClearEffectList(); }
  void ClearEffectList() { fieldEffects_.clear(); }
  void AddFieldEffect(engine::NodePtr effect) { fieldEffects_.push_back(std::move(effect)); }
  void RemoveEffect(engine::Node& effect);

 private:
  std::vector<EffectInfo> rows_;
  std::vector<engine::NodePtr> fieldEffects_;
};

}  // namespace pell
