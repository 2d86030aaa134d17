/*
 * Keeps skeletons by name and starts the loading of sheet textures; the two tasks share no state.
 */
#include "core/data/NSpineCache.h"

#include <filesystem>
#include <pugixml.hpp>

#include "core/util/Lookup.h"
#include "engine/system/Files.h"

namespace pell {

int NSpineCache::addSpine(const std::string& name, const std::string& skeletonFile,
                          const std::string& atlasFile) {
  // A taken name keeps its old data even if the files differ; deleteData has to free it first.
  if (skeletons_.contains(name)) return 0;
  auto data = engine::loadSkeleton(skeletonFile, atlasFile);
  if (!data) return 0;
  skeletons_[name] = {std::move(data)};
  return 1;
}

engine::SkeletonDataPtr NSpineCache::getData(std::string_view name) const {
  const spDataInfo* entry = findValue(skeletons_, name);
  return entry ? entry->data : nullptr;
}

bool NSpineCache::AddSpriteWithFile(const std::string& sheetFile,
                                    std::function<void(engine::TexturePtr)> loaded) {
  std::filesystem::path path = engine::files().resolve(sheetFile);
  // On false the callback is dropped and isn't called.
  if (path.empty() || engine::pictures().find(sheetFile)) return false;
  pugi::xml_document sheet;
  sheet.load_file(path.c_str());
  // In a plist the value is the element that follows its key. An unreadable sheet leaves the
  // document empty, so the name is empty too.
  const std::string texture = sheet.select_node("/plist/dict/dict/key[.='textureFileName']")
                                  .node()
                                  .next_sibling()
                                  .child_value();
  // "ui/a.plist" leads to "ui/a.png" without a name, and to "ui/b.png" when it names "b.png".
  if (texture.empty()) {
    path.replace_extension(".png");
  } else {
    path.replace_filename(texture);
  }
  engine::pictures().loadTexture(path, std::move(loaded));
  return true;
}

}  // namespace pell
