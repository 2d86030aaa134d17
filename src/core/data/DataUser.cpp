/*
 * Holds the options as one JSON object, read on construction; each change writes the whole object
 * back to the file.
 */
#include "core/data/DataUser.h"

#include <json/writer.h>

#include "engine/system/Files.h"

namespace pell {
namespace {
constexpr std::string_view FileName = "userdata.json";
}

DataUser::DataUser() {
  // A missing, unreadable or non-object file starts an empty store.
  if (!JsonParse(values_, FileName) || !values_.isObject()) values_ = Json::objectValue;
}

void DataUser::setAppendArrayValue(const std::string& key, const std::string& text) {
  // Works on a copy; a value that isn't an array is replaced by a new list.
  Json::Value list = read(key).isArray() ? values_[key] : Json::arrayValue;
  list.append(text);
  store(key, std::move(list));
}

void DataUser::removeKey(const std::string& key) {
  values_.removeMember(key);
  save();
}

void DataUser::save() const {
  engine::files().write(FileName, Json::StyledWriter().write(values_));
}

void DataUser::store(const std::string& key, Json::Value value) {
  values_[key] = std::move(value);
  save();
}

}  // namespace pell
