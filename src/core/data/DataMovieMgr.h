// The sprite table: the sheets to load, and the named movies that sprites play.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Geometry.h"

namespace pell {

struct DataMovie {
  std::string name;
  engine::Point center;  // the anchor of its frames
  float delay = 0;       // seconds a frame
  bool repeat = false;
  std::vector<std::string> frames;
};

class DataMovieMgr : public Singleton<DataMovieMgr> {
 public:
  bool load();
  void loadImages() const;
  DataMovie* getDataMovie(std::string_view name);
  static bool isPreload(std::string_view text) { return text.find("preload") != text.npos; }

 private:
  std::vector<std::string> sheets_;
  std::map<std::string, DataMovie, std::less<>> movies_;
};

}  // namespace pell
