/*
 * Reads an animation's name and its two movies by position.
 */
#include "core/data/DataAni.h"

#include "core/util/JsonView.h"

namespace pell {

DataAni::DataAni(const JsonView& json)
    : name(json[0].asString()), front(json[1].asString()), back(json[2].asString()) {}

}  // namespace pell
