/*
 * Reads the sprite table into a list of sheet names and a map of movies. The sheets are only
 * handed to the picture store by loadImages, which has nothing to add until load has run.
 */
#include "core/data/DataMovieMgr.h"

#include "core/data/JsonGeometry.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "engine/graphics/Pictures.h"

namespace pell {

bool DataMovieMgr::load() {
  const JsonFile table("sprite.json");
  sheets_ = table.root()["IMAGE"].asList<std::string>();
  for (JsonView row : table.root()["MOVIE"]) {
    const std::string name = row["name"].asString();
    // A later row with the same name replaces the earlier movie.
    movies_[name] = {.name = name,
                     .center = pointOf(row["center"]["x"], row["center"]["y"]),
                     .delay = row["delay"].asFloat(),
                     .repeat = row["repeat"].asBool(),
                     .frames = row["ANI"].asList<std::string>()};
  }
  return bool(table);
}

void DataMovieMgr::loadImages() const {
  for (const std::string& sheet : sheets_) engine::pictures().addSheet(sheet);
}

DataMovie* DataMovieMgr::getDataMovie(std::string_view name) { return findValue(movies_, name); }

}  // namespace pell
