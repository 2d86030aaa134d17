// Skeletons are costly to read, so each is read once and shared by every node that plays it.
#pragma once

#include <map>

#include "core/Singleton.h"
#include "engine/graphics/Pictures.h"
#include "engine/skeleton/Skeleton.h"

namespace pell {

class NSpineCache : public Singleton<NSpineCache> {
 public:
  // What is kept of one skeleton. The engine reads the skeleton file and its atlas into one data
  // set, so that is all there is to own.
  struct spDataInfo {
    engine::SkeletonDataPtr data;
  };

  // 1 when it was added; 0 when the name is taken or the files can't be read.
  int addSpine(const std::string& name, const std::string& skeletonFile,
               const std::string& atlasFile);
  engine::SkeletonDataPtr getData(std::string_view name) const;
  void deleteData(const std::string& name) { skeletons_.erase(name); }
  void clear() { skeletons_.clear(); }

  // Starts loading the texture of a sheet in the background.
  bool AddSpriteWithFile(const std::string& sheetFile,
                         std::function<void(engine::TexturePtr)> loaded);

 private:
  std::map<std::string, spDataInfo, std::less<>> skeletons_;
};

}  // namespace pell
