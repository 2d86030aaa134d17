/*
 * Checks what sprite.json lists: each IMAGE entry has to be an output of the plan, and each frame
 * in a movie's ANI one of its pictures. Without the table, IMAGE or MOVIE, that part passes.
 */
#include "bake/checks/Checks.h"

namespace bake {

void checkMovies(const Plan& plan) {
  const auto table = plan.tables.find("sprite.json");
  if (table == plan.tables.end()) return;
  if (const Value* sheets = table->second.find("IMAGE")) {
    for (const Value& sheet : sheets->list()) {
      if (!plan.hasOutput(sheet.string())) sheet.fail("there is no sheet " + sheet.json());
    }
  }
  if (const Value* movies = table->second.find("MOVIE")) {
    for (const Value& movie : movies->list()) {
      for (const Value& frame : movie["ANI"].list()) {
        if (!plan.pictures.contains(frame.string())) {
          frame.fail("there is no picture " + frame.json());
        }
      }
    }
  }
}

}  // namespace bake
