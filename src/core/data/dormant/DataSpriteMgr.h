// A reader of plain sprite-sheet property lists, one pixel a unit. The game loads its own sheets
// through the engine.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"

namespace pugi {
class xml_node;
}

namespace pell {

// From "{a,b}" and "{{x,y},{w,h}}". A malformed text gives zeros.
engine::Point MakePointFromXML(std::string_view text);
engine::Size MakeSizeFromXML(std::string_view text);
engine::Rect MakeRectFromXML(std::string_view text);
// The element after that key, or else the dictionary itself.
pugi::xml_node FindObjectForKey(pugi::xml_node dictionary, std::string_view key);

class DataSpriteMgr : public Singleton<DataSpriteMgr> {
 public:
  // Registers the sheet's pictures with the engine; false, and none, when it can't be parsed.
  static bool loadPLIST(const std::string& file, bool /*unused*/ = false);
  static std::string parsingMetaData(pugi::xml_node metadata);  // the texture's file name
  static engine::Size parsingSizeFromMetaData(pugi::xml_node metadata);
  static void parsingFrames(pugi::xml_node frames, const std::string& textureFile,
                            bool /*unused*/ = false);
  void clear() {}  // the engine holds the pictures
};

}  // namespace pell
