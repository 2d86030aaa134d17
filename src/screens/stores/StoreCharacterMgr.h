// The table of the figures that people the rows of the Stores tab.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace pell {

struct StoreCharInfo {
  unsigned UID = 0;
  std::string characterAni;  // the skeleton's file, and its name in the cache
  std::string characterAtlas;
  std::string addAniName;
};

class StoreCharacterMgr : public Singleton<StoreCharacterMgr> {
 public:
  bool LoadData();
  void ClearTable() { rows_.clear(); }
  const StoreCharInfo* GetStoreCharInfo(unsigned uid) const;

 private:
  std::vector<StoreCharInfo> rows_;
};

}  // namespace pell
